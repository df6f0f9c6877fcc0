#pragma once
#include <QObject>
#include <memory>

#include "app/Commands.h"
#include "app/DialogRunner.h"
#include "document/DocumentObserver.h"
#include "quote/QuoteCommands.h"
#include "quote/QuoteUserInterface.h"

class CBackgroundCount;
class CFtpProgressDlg;
class CMainActions;
class CMainFrame;
class CVerbalisDoc;

// The quote service's commands in the window: their menu and toolbar actions, whether each
// can be chosen, the two dialogs they ask with, the progress dialog of the transfers, the
// browser, and the window's count for the list that a quote check rebuilds.
class CQuoteWindow : public QObject, public IQuoteUserInterface, private IDocumentObserver {
    Q_OBJECT
public:
    CQuoteWindow(CVerbalisDoc& document, CMainFrame& frame, CMainActions& actions, DialogRunner& runDialog);
    ~CQuoteWindow() override;

    void SetCounting(CBackgroundCount& counting) { m_counting = &counting; }
    // The commands wait while a count runs.
    void SetCommandsAllowed(bool allowed);
    void UpdateActions();

    CQuoteCommands& Commands() { return m_commands; }
    CFtpProgressDlg& ProgressDialog() const { return *m_progress; }

    // IQuoteUserInterface
    IUserInterface& Ui() override;
    std::optional<std::string> AskQuoteNumber() override;
    std::optional<uint32_t> AskServerAddress(uint32_t current) override;
    void OpenBrowser(const std::string& address) override;
    void CountPaths(const std::vector<std::string>& paths) override;

private:
    void EntryInserted(size_t) override { UpdateActions(); }
    void Update(UpdateHint) override { UpdateActions(); }
    template <typename Handler>
    void Connect(Command command, Handler handler);

    CVerbalisDoc& m_document;
    CMainFrame& m_frame;
    CMainActions& m_actions;
    DialogRunner& m_runDialog;
    CQuoteCommands m_commands;
    CFtpProgressDlg* m_progress;
    CBackgroundCount* m_counting = nullptr;
    bool m_allowed = true;
};
