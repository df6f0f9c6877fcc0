#pragma once
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/DialogRunner.h"
#include "app/DocumentCommands.h"
#include "app/ProcessingSpinner.h"
#include "app/ProgramContext.h"
#include "core/UserInterface.h"
#include "document/DocumentObserver.h"

class CAnalysisCollection;
struct JobAnalysis;
class CBackgroundCount;
class CCounterRegistry;
class CCountingPool;
class CFileEntry;
class CFileListPrinter;
class CFrameStatusBar;
class CLexitallyDoc;
class CLexitallyView;
class CMainActions;
class CProblemsList;
class CQuoteWindow;
class CReferenceView;
class CReportTemplateCommands;
class CReportCommand;
class CReportsMenu;
class QDockWidget;
class QMessageBox;
class QResizeEvent;
class QSplitter;
class QToolBar;

// The program's one window: menus and toolbar of the edition, the file list, the status bar
// with the totals and the spinner. Takes dropped files, and is the user interface through
// which the document and the counters talk to the user.
class CMainFrame : public QMainWindow, public IUserInterface, public IDocumentObserver {
    Q_OBJECT
public:
    CMainFrame(const ProgramContext& context, CLexitallyDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Tests answer dialogs through this instead of a user.
    void SetDialogRunner(DialogRunner runDialog) { m_runDialog = std::move(runDialog); }

    // Counting runs on the pool's workers; the Add dialog offers the registry's extensions.
    void AttachCounting(CCountingPool& pool, const CCounterRegistry& registry);
    CBackgroundCount& Counting() const { return *m_counting; }
    // Stops a running count and waits for it; nothing is counted afterwards.
    void EndCounting();

    const ProgramContext& Context() const { return m_context; }
    CLexitallyView& View() const { return *m_view; }
    CReferenceView* ReferenceView() const { return m_referenceView; }
    // The quote service's commands; nullptr in the other editions.
    CQuoteWindow* QuoteWindow() const { return m_quoteWindow; }
    CProblemsList& ProblemsList() const { return *m_problems; }
    QDockWidget& ProblemsDock() const { return *m_problemsDock; }
    // The non-modal summary of the last count's problems, or nullptr.
    QMessageBox* ProblemsNotice() const { return m_problemsNotice; }
    CMainActions& Actions() const { return *m_actions; }
    CDocumentCommands& Commands() { return m_commands; }
    CFrameStatusBar& FrameStatusBar() const { return *m_statusBar; }
    QToolBar& ToolBar() const { return *m_toolBar; }
    QPrinter& Printer() { return m_printer; }
    // The report templates' menus and commands; nullptr in editions without reports.
    CReportsMenu* ReportsMenu() const { return m_reportsMenu; }
    CReportTemplateCommands* TemplateCommands() const { return m_templateCommands; }
    CReportCommand* ReportCommand() const { return m_reportCommand.get(); }

    // IUserInterface
    void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) override;
    FolderAnswer AskAddFolder(const std::string& question, const std::string& title) override;
    void SetProcessing(bool reset) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // IDocumentObserver
    void EntryInserted(size_t index) override;
    void Update(UpdateHint hint) override;

    void ShowOptions();
    // Counts the list again, collecting its text, and shows its analysis when the count ends.
    void StartAnalysis();
    // Counts the list again, collecting its text, and hands its analysis to done when the
    // count has ended unstopped; false when no count could start.
    bool CollectAnalysis(std::function<void(const JobAnalysis&)> done);
    // New report: a template with analysis fields is made once a count has collected the text.
    void NewReport(const QString& templateName);
    void ShowMatchWeights();
    void OpenFolderInFileManager();
    void Print();
    void PrintPreview();
    void ShowAbout();
    void ShowTipOfTheDay();
    void ShowHelpTopics();
    void RefreshTotals();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateClientArea();
    void CreateToolBar();
    void CreateProblemsDock();
    void ProblemFound(const CountProblem& problem);
    void ShowProblemsNotice(const QString& summary);
    void ConnectCommands();
    void CreateReportsMenu();
    void CountStarted();
    void CountProgressed(qulonglong done, qulonglong found, const QString& currentFile);
    void CountFinished(qulonglong notCounted, bool walkCut);
    void Recount(const std::vector<CFileEntry*>& entries);
    // Commands that change the list wait while a count runs.
    void EnableListCommands(bool enable);
    // Undo waits for a count too, and needs a removal to undo.
    void UpdateUndo();
    std::string FolderToExplore() const;
    CFileListPrinter MakePrinter() const;

    ProgramContext m_context;
    CLexitallyDoc& m_document;
    DialogRunner m_runDialog = ExecDialog;
    CDocumentCommands m_commands;
    CMainActions* m_actions;
    CLexitallyView* m_view = nullptr;
    CReferenceView* m_referenceView = nullptr;
    CQuoteWindow* m_quoteWindow = nullptr;
    QSplitter* m_splitter = nullptr;  // the quote service's file list above its reference files
    QToolBar* m_toolBar = nullptr;
    CFrameStatusBar* m_statusBar;
    CBackgroundCount* m_counting = nullptr;
    CProblemsList* m_problems = nullptr;
    QDockWidget* m_problemsDock = nullptr;
    QMessageBox* m_problemsNotice = nullptr;
    CReportTemplateCommands* m_templateCommands = nullptr;
    CReportsMenu* m_reportsMenu = nullptr;
    std::unique_ptr<CReportCommand> m_reportCommand;
    std::unique_ptr<CAnalysisCollection> m_analysisCollection;  // while an analysis counts
    std::function<void(const JobAnalysis&)> m_analysisDone;
    QAction* m_stopCount;
    CProcessingSpinner m_spinner;
    QElapsedTimer m_clock;
    QTimer m_idleTotals;
    QPrinter m_printer;
    std::string m_lastAddedPath;
    int m_waitCursors = 0;
    bool m_listCommandsEnabled = true;
};

// The status bar's word after a count that was stopped; empty when nothing was left out.
QString StoppedCountText(qulonglong notCounted, bool walkCut);
