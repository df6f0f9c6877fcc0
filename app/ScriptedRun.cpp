#include "app/dialogs/AnalysisDlg.h"
#include "app/ScriptedRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "app/LexitallyView.h"
#include "app/BackgroundCount.h"
#include "app/MainFrame.h"
#include "app/ReportTemplateCommands.h"
#include "app/QuoteWindow.h"
#include "app/ReferenceView.h"
#include "app/dialogs/ContactChooserDlg.h"
#include "app/dialogs/FtpProgressDlg.h"
#include "app/dialogs/NewTemplateWizard.h"
#include "app/dialogs/YesNoAllDlg.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "reports/AddressBook.h"

namespace {

int AnswerWithoutUser(QDialog& dialog) {
    if (qobject_cast<CYesNoAllDlg*>(&dialog)) return CYesNoAllDlg::YesToAll;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        std::fprintf(stderr, "%s\n", qPrintable(box->text()));
        return QMessageBox::Ok;
    }
    return QDialog::Rejected;
}

void Settle() {
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

}  // namespace

CScriptedRun::CScriptedRun(const StartOptions& options, CMainFrame& frame, CLexitallyDoc& document)
    : QObject(&frame), m_options(options), m_frame(frame), m_document(document) {}

void CScriptedRun::Start() { QTimer::singleShot(0, this, &CScriptedRun::Run); }

void CScriptedRun::Run() {
    m_frame.SetDialogRunner(AnswerWithoutUser);
    if (!m_options.addFolder.isEmpty()) AddFolder();
    if (!m_options.screenshotFolder.isEmpty()) TakeScreenshots();
    if (m_options.quitAfterAdding || !m_options.screenshotFolder.isEmpty()) QApplication::quit();
}

void CScriptedRun::AddFolder() {
    QElapsedTimer clock;
    clock.start();
    // The standard edition's pictures include the window while it counts.
    const bool shootCounting =
        !m_options.screenshotFolder.isEmpty() && m_frame.Context().profile.ScreenshotSuffix().isEmpty();
    auto shot = std::make_shared<QMetaObject::Connection>();
    if (shootCounting)
        *shot = connect(&m_frame.Counting(), &CBackgroundCount::Progressed, this, [this, shot] {
            QObject::disconnect(*shot);
            QDir().mkpath(m_options.screenshotFolder);
            m_frame.resize(900, 560);
            Save(m_frame, QStringLiteral("counting"));
        });
    // The problems list's rows go to standard error like the messages.
    const auto problems =
        connect(&m_frame.Counting(), &CBackgroundCount::ProblemFound, this,
                [](const CountProblem& problem) { std::fprintf(stderr, "%s\n", problem.message.text.c_str()); });
    m_frame.Commands().AddPaths({QFile::encodeName(m_options.addFolder).toStdString()});
    m_frame.Counting().WaitUntilFinished();
    QObject::disconnect(*shot);
    QObject::disconnect(problems);
    std::fprintf(stderr, "added %zu files in %lld ms\n", m_document.GetList().Size(),
                 static_cast<long long>(clock.elapsed()));
}

void CScriptedRun::TakeScreenshots() {
    QDir().mkpath(m_options.screenshotFolder);
    const QString suffix = m_frame.Context().profile.ScreenshotSuffix();
    m_frame.resize(900, 560);
    if (m_document.GetList().Size() > 1) m_frame.View().setCurrentIndex(m_frame.View().model()->index(1, 0));
    m_frame.RefreshTotals();
    ListReferenceFiles();
    Settle();
    Save(m_frame, QStringLiteral("main-window") + suffix);

    m_frame.SetDialogRunner([this](QDialog& dialog) { return ShootDialog(dialog); });
    Shoot(QStringLiteral("about") + suffix, [this] { m_frame.ShowAbout(); });
    if (CReportTemplateCommands* templates = m_frame.TemplateCommands()) {
        Shoot(QStringLiteral("new-template"), [templates] { templates->NewTemplate(); });
        Shoot(QStringLiteral("contact-chooser"), [this] {
            CAddressBook book;
            book.Load(CAddressBook::ConfiguredPath());
            CContactChooserDlg chooser(book, &m_frame);
            ShootDialog(chooser);
        });
    }
    if (CQuoteWindow* quote = m_frame.QuoteWindow()) {
        Shoot(QStringLiteral("ftp-server"), [quote] { quote->AskServerAddress(0xC000020A); });
        CFtpProgressDlg progress(&m_frame);
        progress.SetStatus(FormatString(IDS_FTP_TRANSFERRED, std::string("contract.docx"), 1184, 2630));
        progress.SetProgress(45);
        Save(progress, QStringLiteral("ftp-progress"));
    }
    // The other dialogs look alike in every edition (or are not in it): only the standard
    // edition's pictures, those without a suffix, show them.
    if (!suffix.isEmpty()) return;
    Shoot(QStringLiteral("options"), [this] { m_frame.ShowOptions(); });
    Shoot(QStringLiteral("costs"), [this] { m_frame.Commands().ShowCosts(); });
    Shoot(QStringLiteral("match-weights"), [this] { m_frame.ShowMatchWeights(); });
    ShootAnalysis();
    Shoot(QStringLiteral("tip-of-the-day"), [this] { m_frame.ShowTipOfTheDay(); });
    Shoot(QStringLiteral("print-preview"), [this] { m_frame.PrintPreview(); });
    const std::string folder =
        m_document.GetList().Empty() ? QDir::homePath().toStdString() : m_document.GetList().At(0).GetFolder();
    Shoot(QStringLiteral("folder-question"), [this, &folder] {
        m_frame.AskAddFolder(FormatString(IDS_ADD_FOLDER_QUESTION, folder), m_document.GetApplicationName());
    });
}

// The quote service's window shows two of the listed files as reference files too.
void CScriptedRun::ListReferenceFiles() {
    CReferenceView* references = m_frame.ReferenceView();
    const CFileEntryList& list = m_document.GetList();
    if (!references || list.Size() < 2) return;
    references->AddPaths({list.At(list.Size() - 2).GetPath(), list.At(list.Size() - 1).GetPath()});
}

// The analysis window is not modal: it is found once the list has been counted again.
void CScriptedRun::ShootAnalysis() {
    m_frame.StartAnalysis();
    m_frame.Counting().WaitUntilFinished();
    auto* dialog = m_frame.findChild<CAnalysisDlg*>();
    if (!dialog) return;
    Settle();
    Save(*dialog, QStringLiteral("analysis"));
    dialog->close();
}

void CScriptedRun::Shoot(const QString& name, const std::function<void()>& openDialog) {
    m_shotName = name;
    openDialog();
    m_shotName.clear();
}

int CScriptedRun::ShootDialog(QDialog& dialog) {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) preview->resize(900, 700);
    if (auto* chooser = qobject_cast<CContactChooserDlg*>(&dialog)) {
        auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("contacts"));
        if (list->topLevelItemCount() > 1) list->setCurrentItem(list->topLevelItem(1));
    }
    // The wizard as a user fills it in; rejected afterwards, so nothing is made.
    if (auto* wizard = qobject_cast<CNewTemplateWizard*>(&dialog)) {
        wizard->restart();
        wizard->findChild<QLineEdit*>(QStringLiteral("templateName"))->setText(QStringLiteral("Agency"));
        wizard->findChild<QCheckBox*>(QStringLiteral("includeCosts"))->setChecked(true);
    }
    if (!m_shotName.isEmpty()) Save(dialog, m_shotName);
    return AnswerWithoutUser(dialog);
}

void CScriptedRun::Save(QWidget& widget, const QString& name) const {
    widget.show();
    Settle();
    const QString path = QDir(m_options.screenshotFolder).filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    if (&widget != &m_frame) widget.hide();
}
