#include "app/QuoteWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QUrl>

#include "app/BackgroundCount.h"
#include "app/DesktopOpen.h"
#include "app/MainActions.h"
#include "app/MainFrame.h"
#include "app/dialogs/FtpProgressDlg.h"
#include "app/dialogs/FtpServerDlg.h"
#include "app/dialogs/QuoteNumberDlg.h"
#include "quote/VerbalisDoc.h"

CQuoteWindow::CQuoteWindow(CVerbalisDoc& document, CMainFrame& frame, CMainActions& actions, DialogRunner& runDialog)
    : QObject(&frame),
      m_document(document),
      m_frame(frame),
      m_actions(actions),
      m_runDialog(runDialog),
      m_commands(document, *this),
      m_progress(new CFtpProgressDlg(&frame)) {
    m_document.Ftp().SetProgress(m_progress);
    m_document.AddObserver(this);
    Connect(Command::RequestQuote, [this] { m_commands.RequestQuote(); });
    Connect(Command::FtpServer, [this] { m_commands.FtpServer(); });
    Connect(Command::CheckPreviousQuote, [this] { m_commands.CheckPreviousQuote(); });
    Connect(Command::Upload, [this] { m_commands.Upload(); });
    UpdateActions();
}

CQuoteWindow::~CQuoteWindow() {
    m_document.RemoveObserver(this);
    m_document.Ftp().SetProgress(nullptr);
}

template <typename Handler>
void CQuoteWindow::Connect(Command command, Handler handler) {
    QAction* action = m_actions.Get(command);
    if (!action) return;
    connect(action, &QAction::triggered, this, [this, handler] {
        // A shortcut or a queued click may come while the action is being disabled.
        if (!m_allowed) return;
        handler();
        UpdateActions();
    });
}

void CQuoteWindow::SetCommandsAllowed(bool allowed) {
    m_allowed = allowed;
    UpdateActions();
}

void CQuoteWindow::UpdateActions() {
    const auto enable = [this](Command command, bool enabled) {
        if (QAction* action = m_actions.Get(command)) action->setEnabled(m_allowed && enabled);
    };
    enable(Command::RequestQuote, m_commands.CanRequestQuote());
    enable(Command::FtpServer, true);
    enable(Command::CheckPreviousQuote, true);
    enable(Command::Upload, m_commands.CanUpload());
}

IUserInterface& CQuoteWindow::Ui() { return m_frame; }

std::optional<std::string> CQuoteWindow::AskQuoteNumber() {
    CQuoteNumberDlg dialog(m_runDialog, &m_frame);
    if (m_runDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Number().toStdString();
}

std::optional<uint32_t> CQuoteWindow::AskServerAddress(uint32_t current) {
    CFtpServerDlg dialog(current, &m_frame);
    if (m_runDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Address();
}

void CQuoteWindow::OpenBrowser(const std::string& address) {
    const QString text = QString::fromStdString(address);
    if (OpenUrlWithDesktop(QUrl(text, QUrl::StrictMode))) return;
    m_frame.ShowMessage(
        tr("No web browser could be started. Open this address to see the quote:\n%1").arg(text).toStdString(),
        MessageIcon::Warning, false);
}

// The files are counted as Add counts them; the check compares the list once they are in.
void CQuoteWindow::CountPaths(const std::vector<std::string>& paths) {
    if (!m_counting || !m_counting->AddPaths(paths)) return;
    m_counting->WaitUntilFinished();
}
