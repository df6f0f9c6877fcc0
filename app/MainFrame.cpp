/*
 * Builds the main window from the edition profile and routes the shared actions to the document
 * commands, printing, dialogs and report commands. The constructor lays out menus, toolbar, client
 * area, problems dock and reports menu, then registers as an observer of the document.
 * AttachCounting is called afterwards, and the count paths do nothing while m_counting is null. A
 * count reports back through CountStarted, CountProgressed, ProblemFound and CountFinished, which
 * disable and then re-enable the list commands and, when an analysis was requested, hand the
 * collected text to the waiting callback. Document changes restart a zero-interval single-shot
 * timer, so the totals are redrawn once after a burst of changes.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSplitter>
#include <QToolBar>
#include <QTimer>

#include "app/BackgroundCount.h"
#include "app/DesktopOpen.h"
#include "app/FileListMimeData.h"
#include "app/FileListPrinter.h"
#include "app/FrameStatusBar.h"
#include "app/Help.h"
#include "app/LexitallyView.h"
#include "app/ListLayoutSettings.h"
#include "app/MainActions.h"
#include "app/MenuLayout.h"
#include "app/ProblemsList.h"
#include "app/QuoteWindow.h"
#include "app/ReferenceView.h"
#include "app/ReportCommand.h"
#include "app/ReportTemplateCommands.h"
#include "app/ReportsMenu.h"
#include "app/WindowPlacement.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/OptionsDlg.h"
#include "app/dialogs/TipDlg.h"
#include "app/dialogs/YesNoAllDlg.h"
#include "app/dialogs/AnalysisDlg.h"
#include "app/dialogs/MatchWeightsDlg.h"
#include "analysis/AnalysisCollection.h"
#include "core/FileEntry.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "document/LexitallyDoc.h"
#include "quote/VerbalisDoc.h"

namespace {

// The problems panel opens at one n-th of the window's height.
constexpr int kProblemsShare = 4;

// The list keeps this share of the quote-service window's height above the reference files.
constexpr int kFileListPercent = 70;

// Maps the interface's icon kinds to Qt's; None, and any value outside the listed cases, falls
// through to NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Only the three named buttons give their own answer; any other result, such as the dialog being
// closed, counts as No.
FolderAnswer FolderAnswerFromDialog(int result) {
    switch (result) {
        case CYesNoAllDlg::Yes:
            return FolderAnswer::Yes;
        case CYesNoAllDlg::YesToAll:
            return FolderAnswer::YesToAll;
        case CYesNoAllDlg::NoToAll:
            return FolderAnswer::NoToAll;
        default:
            return FolderAnswer::No;
    }
}

}  // namespace

// m_runDialog is declared before m_commands, so it is already initialised when it is handed to the
// commands here.
CMainFrame::CMainFrame(const ProgramContext& context, CLexitallyDoc& document, QWidget* parent)
    : QMainWindow(parent),
      m_context(context),
      m_document(document),
      m_commands(document, *this, m_runDialog),
      m_actions(new CMainActions(context.profile, this)),
      m_statusBar(new CFrameStatusBar(context.profile.ShowsCounts(), this)),
      m_stopCount(new QAction(tr("Stop"), this)),
      m_spinner(0),
      m_printer(QPrinter::HighResolution) {
    // SetProcessing gives the spinner the milliseconds elapsed since this start, and the spinner
    // decides from them whether its text changes.
    m_clock.start();
    setWindowTitle(context.profile.Caption());
    setWindowIcon(QIcon(QStringLiteral(":/icons/lexitally.svg")));
    setAcceptDrops(true);
    // The menu bar comes first because CreateReportsMenu later looks up the Reports menu in it by
    // object name.
    BuildMenuBar(*menuBar(), *m_actions, context.profile.Menus());
    // The toolbar must exist before ConnectCommands, which ties the View Toolbar action to
    // m_toolBar in both directions.
    CreateToolBar();
    setStatusBar(m_statusBar);
    // CreateClientArea sets m_view and, in the quote-service edition, m_quoteWindow;
    // AttachCounting uses both, so it can only follow construction.
    setCentralWidget(CreateClientArea());
    // ProblemFound and CountStarted use m_problems and m_problemsDock without checking them, so
    // the dock is made before any count can start.
    CreateProblemsDock();
    ConnectCommands();
    CreateReportsMenu();
    m_stopCount->setShortcut(QKeySequence(Qt::Key_Escape));
    m_stopCount->setToolTip(tr("Stop counting (Esc)"));
    m_stopCount->setEnabled(false);
    // Added to the window so that its Escape shortcut works even though no menu holds this action.
    addAction(m_stopCount);

    // Each document change restarts this timer, so several changes handled in one pass of the
    // event loop cause one RefreshTotals, not one per change.
    m_idleTotals.setSingleShot(true);
    m_idleTotals.setInterval(0);
    connect(&m_idleTotals, &QTimer::timeout, this, &CMainFrame::RefreshTotals);
    // After the views, so that they know of a new row before it is painted.
    m_document.AddObserver(this);
    // A document that already holds entries shows its totals and Undo state at once rather than
    // after the first change.
    RefreshTotals();
    UpdateUndo();
    // The size it had last, or the size it was designed for, less where the screen is smaller
    // (high scale factors).
    setGeometry(FitOnScreen(ReadWindowSize().value_or(QSize(860, 560)), AvailableGeometry(*this)));
}

CMainFrame::~CMainFrame() {
    // The count is stopped and waited for before the window stops observing the document.
    EndCounting();
    m_document.RemoveObserver(this);
}

void CMainFrame::EndCounting() {
    delete m_counting;  // stops and waits
    // Reset to null so a later call, such as the destructor's after an explicit EndCounting,
    // deletes nothing and the count paths see no count.
    m_counting = nullptr;
}

// Wires one background count to the window: its four signals drive the status bar, the problems
// list and the list commands, while the Stop action and the view's recount request reach the
// count.
void CMainFrame::AttachCounting(CCountingPool& pool, const CCounterRegistry& registry) {
    m_counting = new CBackgroundCount(m_document, *this, pool, this);
    m_commands.SetCounting(*m_counting, registry);
    if (m_quoteWindow) m_quoteWindow->SetCounting(*m_counting);
    connect(m_counting, &CBackgroundCount::Started, this, &CMainFrame::CountStarted);
    connect(m_counting, &CBackgroundCount::Progressed, this, &CMainFrame::CountProgressed);
    connect(m_counting, &CBackgroundCount::Finished, this, &CMainFrame::CountFinished);
    connect(m_counting, &CBackgroundCount::ProblemFound, this, &CMainFrame::ProblemFound);
    connect(m_stopCount, &QAction::triggered, m_counting, &CBackgroundCount::Stop);
    connect(m_view, &CLexitallyView::RecountRequested, this, &CMainFrame::Recount);
}

void CMainFrame::Recount(const std::vector<CFileEntry*>& entries) {
    // Does nothing when no count is attached or when there is nothing to recount.
    if (m_counting && !entries.empty()) m_counting->Recount(entries);
}

void CMainFrame::CountStarted() {
    // Each count starts with an empty problems list, so the summary at its end covers only that
    // count.
    m_problems->Clear();
    EnableListCommands(false);
    m_stopCount->setEnabled(true);
    m_statusBar->ShowCountProgress(tr("Counting..."), m_stopCount);
}

void CMainFrame::CountProgressed(qulonglong done, qulonglong found, const QString& currentFile) {
    // With 3 of 10 files done and the current file at /docs/report.docx, the status reads "Counted
    // 3 of 10 files: report.docx", with the numbers written by FormatCount.
    const QString counted = tr("Counted %1 of %2 files").arg(FormatCount(done), FormatCount(found));
    const QString file = currentFile.isEmpty() ? QString() : QStringLiteral(": ") + QFileInfo(currentFile).fileName();
    m_statusBar->ShowCountProgress(counted + file, m_stopCount);
}

void CMainFrame::CountFinished(qulonglong notCounted, bool walkCut) {
    m_stopCount->setEnabled(false);
    EnableListCommands(true);
    const QString problems = m_problems->SummaryText();
    const QString stopped = StoppedCountText(notCounted, walkCut);
    // The two texts are joined by a space only when both are present; otherwise the one that is
    // not empty, or nothing, is shown.
    m_statusBar->EndCountProgress(stopped.isEmpty() || problems.isEmpty() ? stopped + problems
                                                                          : stopped + QLatin1Char(' ') + problems);
    if (!problems.isEmpty()) ShowProblemsNotice(problems);
    RefreshTotals();
    if (!m_analysisCollection) return;
    // Moving out leaves m_analysisCollection null, which is what the check above tests, so a later
    // plain count does not reach this callback even when this analysis is dropped.
    const auto collection = std::move(m_analysisCollection);
    const auto done = std::move(m_analysisDone);
    // A stopped analysis would band only part of the list: nothing is shown.
    if (notCounted > 0 || walkCut) return;
    // The analysis receives the paths in the order of the list as it stands now.
    std::vector<std::string> listOrder;
    for (const auto& entry : m_document.GetList()) listOrder.push_back(entry->GetPath());
    done(collection->Analyze(listOrder));
}

void CMainFrame::StartAnalysis() {
    // Nothing happens without an attached count or while one runs; the empty-list message is shown
    // before any count starts.
    if (!m_counting || m_counting->IsRunning()) return;
    if (m_document.GetList().Empty()) {
        QMessageBox::information(this, m_context.profile.ApplicationName(),
                                 tr("The file list is empty: add the files to analyse first."));
        return;
    }
    CollectAnalysis([this](const JobAnalysis& analysis) {
        // The analysis dialog is shown without waiting, owned by the window as its parent.
        auto* dialog = new CAnalysisDlg(analysis, this);
        dialog->show();
    });
}

// Returns false without counting when no count is attached or one is running, and also when
// CollectText refuses to start.
bool CMainFrame::CollectAnalysis(std::function<void(const JobAnalysis&)> done) {
    if (!m_counting || m_counting->IsRunning()) return false;
    std::vector<CFileEntry*> entries;
    for (const auto& entry : m_document.GetList()) entries.push_back(entry.get());
    m_analysisCollection = std::make_unique<CAnalysisCollection>();
    // Stored before the count starts, since CountFinished reads both members when that count ends.
    m_analysisDone = std::move(done);
    if (m_counting->CollectText(entries, *m_analysisCollection)) return true;
    // On refusal both members are cleared, so a later ordinary count is not taken for an analysis.
    m_analysisCollection.reset();
    m_analysisDone = nullptr;
    return false;
}

void CMainFrame::NewReport(const QString& templateName) {
    // While a count runs, new reports are ignored rather than queued.
    if (m_counting && m_counting->IsRunning()) return;
    if (!m_reportCommand->UsesAnalysis(templateName)) {
        m_reportCommand->MakeReport(templateName);
        return;
    }
    if (m_document.GetList().Empty()) {
        // An empty list still makes an analysis report, from an empty analysis, without starting a
        // count.
        const JobAnalysis none;
        m_reportCommand->MakeReport(templateName, &none);
        return;
    }
    // The list's own counts do not keep the text: it is counted again with the text collected,
    // as Tools > Analysis does, and the report is made from that count.
    CollectAnalysis(
        [this, templateName](const JobAnalysis& analysis) { m_reportCommand->MakeReport(templateName, &analysis); });
}

void CMainFrame::ShowMatchWeights() {
    CMatchWeightsDlg dialog(this);
    m_runDialog(dialog);
}

void CMainFrame::ProblemFound(const CountProblem& problem) {
    m_problems->Add(problem);
    // Only the first problem while the dock is hidden opens it; with a window 800 pixels high the
    // dock is given 200.
    if (m_problemsDock->isVisible()) return;
    m_problemsDock->show();
    // The list of files stays the larger part of the window.
    resizeDocks({m_problemsDock}, {height() / kProblemsShare}, Qt::Vertical);
}

// One notice per count, which neither waits for an answer nor piles up over several counts.
void CMainFrame::ShowProblemsNotice(const QString& summary) {
    // Made on first use and kept; later counts only replace its text and show it again.
    if (!m_problemsNotice) {
        m_problemsNotice = new QMessageBox(QMessageBox::Information, m_context.profile.ApplicationName(), QString(),
                                           QMessageBox::Ok, this);
        m_problemsNotice->setObjectName(QStringLiteral("problemsNotice"));
        m_problemsNotice->setWindowModality(Qt::NonModal);
    }
    m_problemsNotice->setText(summary);
    m_problemsNotice->show();
}

QString StoppedCountText(qulonglong notCounted, bool walkCut) {
    // Returns empty only when nothing was left out and the walk was complete; a walk cut short
    // with no skipped files reads "Counting stopped. The rest of the files and folders were not
    // looked at."
    if (notCounted == 0 && !walkCut) return {};
    QString text = QObject::tr("Counting stopped.");
    // One file gets its own sentence; five give " 5 files found were not counted." with the number
    // written by FormatCount.
    if (notCounted == 1) text += QObject::tr(" 1 file found was not counted.");
    if (notCounted > 1) text += QObject::tr(" %1 files found were not counted.").arg(FormatCount(notCounted));
    if (walkCut) text += QObject::tr(" The rest of the files and folders were not looked at.");
    return text;
}

void CMainFrame::EnableListCommands(bool enable) {
    // Copy and Print are absent from this list, so they stay usable during a count; actions
    // missing from the edition are skipped.
    for (Command command : {Command::Add, Command::AddFolder, Command::RemoveAll, Command::CutFileList,
                            Command::PasteFiles, Command::Options, Command::Analysis})
        if (QAction* action = m_actions->Get(command)) action->setEnabled(enable);
    m_view->SetListCommandsAllowed(enable);
    if (m_referenceView) m_referenceView->SetDropsAllowed(enable);
    if (m_quoteWindow) m_quoteWindow->SetCommandsAllowed(enable);
    if (m_reportsMenu) m_reportsMenu->SetNewReportAllowed(enable);
    // Recorded before UpdateUndo, which reads it.
    m_listCommandsEnabled = enable;
    UpdateUndo();
}

void CMainFrame::UpdateUndo() {
    // Undo is on only when the edition offers it, no count runs, and the document has a removal to
    // undo.
    m_actions->Get(Command::Undo)
        ->setEnabled(m_context.profile.CanChoose(Command::Undo) && m_listCommandsEnabled &&
                     m_document.CanUndoRemoval());
}

// Closing during a count stops it; the window goes once the count has ended.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_counting && m_counting->IsRunning()) {
        m_counting->Stop();
        m_counting->WaitUntilFinished();
    }
    // A maximized or full-screen window saves its normal size, so the next start opens at that
    // size rather than at the screen's.
    WriteWindowSize(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    QMainWindow::closeEvent(event);
}

void CMainFrame::CreateToolBar() {
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The edition's toolbar description picks which shared actions appear and where the separators
    // fall.
    BuildToolBar(*m_toolBar, *m_actions, m_context.profile.ToolBar());
}

QWidget* CMainFrame::CreateClientArea() {
    const CEditionProfile& profile = m_context.profile;
    // The file list view is always made; with no reference files, or a document that is not a
    // CVerbalisDoc, it alone becomes the central widget and m_splitter stays null.
    m_view = new CLexitallyView(m_document, *this, profile.ShowsCounts(), profile.NameColumnTitle());
    m_view->SetEmptyListHint(profile.EmptyListHint());
    auto* quoteDocument = dynamic_cast<CVerbalisDoc*>(&m_document);
    if (!profile.HasReferenceFiles() || !quoteDocument) return m_view;
    m_splitter = new QSplitter(Qt::Vertical);
    m_referenceView = new CReferenceView(*quoteDocument, *this);
    m_quoteWindow = new CQuoteWindow(*quoteDocument, *this, *m_actions, m_runDialog);
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_referenceView);
    return m_splitter;
}

// Below the file list; it appears with the first problem and stays until closed.
void CMainFrame::CreateProblemsDock() {
    m_problems = new CProblemsList;
    m_problemsDock = new QDockWidget(tr("Problems"), this);
    m_problemsDock->setObjectName(QStringLiteral("problemsDock"));
    m_problemsDock->setWidget(m_problems);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    // Hidden until ProblemFound shows it.
    m_problemsDock->hide();
}

// Whenever the window changes size the file list takes its share of the height again.
void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only the split layout has heights to share out; a splitter 333 pixels high gives 233 to the
    // list and 100 to the reference files.
    if (!m_splitter) return;
    const int height = m_splitter->height();
    const int fileListHeight = height * kFileListPercent / 100;
    m_splitter->setSizes({fileListHeight, height - fileListHeight});
}

void CMainFrame::ConnectCommands() {
    // Connects an action's triggered signal to a lambda or to a member function called on this
    // window.
    const auto on = [this](Command command, auto handler) {
        connect(m_actions->Get(command), &QAction::triggered, this, handler);
    };
    on(Command::Add, [this] { m_commands.AddFiles(); });
    on(Command::AddFolder, [this] { m_commands.AddFolder(); });
    on(Command::RemoveAll, [this] { m_commands.RemoveAll(); });
    on(Command::CutFileList, [this] { m_commands.CutList(); });
    on(Command::CopyFileList, [this] { m_commands.CopyList(); });
    on(Command::PasteFiles, [this] { m_commands.PasteFiles(); });
    // The entries brought back by undo are selected so the user sees what returned.
    on(Command::Undo, [this] { m_view->SelectEntries(m_document.UndoRemoval()); });
    on(Command::Costs, [this] { m_commands.ShowCosts(); });
    on(Command::Analysis, &CMainFrame::StartAnalysis);
    on(Command::MatchWeights, &CMainFrame::ShowMatchWeights);
    on(Command::Print, &CMainFrame::Print);
    on(Command::PrintPreview, &CMainFrame::PrintPreview);
    // Exit goes through QWidget::close, so closeEvent stops any running count first.
    on(Command::Exit, &QWidget::close);
    on(Command::Explorer, &CMainFrame::OpenFolderInFileManager);
    on(Command::Options, &CMainFrame::ShowOptions);
    on(Command::HelpTopics, &CMainFrame::ShowHelpTopics);
    on(Command::TipOfTheDay, &CMainFrame::ShowTipOfTheDay);
    on(Command::About, &CMainFrame::ShowAbout);

    QAction* toolbarToggle = m_actions->Get(Command::ViewToolbar);
    // Hiding the toolbar by any other means unchecks the action through visibilityChanged; the
    // status bar is only driven by its action.
    connect(toolbarToggle, &QAction::toggled, m_toolBar, &QWidget::setVisible);
    connect(m_toolBar, &QToolBar::visibilityChanged, toolbarToggle, &QAction::setChecked);
    connect(m_actions->Get(Command::ViewStatusBar), &QAction::toggled, m_statusBar, &QWidget::setVisible);
}

void CMainFrame::CreateReportsMenu() {
    // In editions whose menus hold no Reports menu, the template and report members stay null.
    auto* reports = menuBar()->findChild<QMenu*>(QLatin1String(menu_names::kReports));
    if (!reports) return;
    m_templateCommands = new CReportTemplateCommands(*this, *this, m_runDialog);
    QAction* newTemplate = m_actions->Get(Command::NewTemplate);
    // Whether New Template is usable depends on whether the edition offers that command.
    m_reportsMenu = new CReportsMenu(*reports, *newTemplate, m_context.profile.CanChoose(Command::NewTemplate),
                                     m_templateCommands->Templates(), this);
    connect(newTemplate, &QAction::triggered, m_templateCommands, &CReportTemplateCommands::NewTemplate);
    connect(m_reportsMenu, &CReportsMenu::EditTemplateRequested, m_templateCommands,
            &CReportTemplateCommands::EditTemplate);
    connect(m_reportsMenu, &CReportsMenu::DeleteTemplateRequested, m_templateCommands,
            &CReportTemplateCommands::DeleteTemplate);
    // Any change to the templates rebuilds the menu from the current list.
    connect(m_templateCommands, &CReportTemplateCommands::TemplatesChanged, m_reportsMenu, &CReportsMenu::Rebuild);
    m_reportCommand = std::make_unique<CReportCommand>(m_document, *this, m_runDialog);
    connect(m_reportsMenu, &CReportsMenu::NewReportRequested, this, &CMainFrame::NewReport);
}

void CMainFrame::ShowMessage(const std::string& text, MessageIcon icon, bool topmost) {
    // Modal message titled with the application's name, with a single Ok button.
    QMessageBox box(BoxIcon(icon), m_context.profile.ApplicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    this);
    // Messages about single files come in the middle of a count: keep them in front.
    if (topmost) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_runDialog(box);
}

FolderAnswer CMainFrame::AskAddFolder(const std::string& question, const std::string& title) {
    CYesNoAllDlg dialog(QString::fromStdString(question), QString::fromStdString(title), this);
    // The dialog's result is turned into the interface's answer; any unrecognised result means No.
    return FolderAnswerFromDialog(m_runDialog(dialog));
}

void CMainFrame::SetProcessing(bool reset) {
    // reset clears the spinner and its status text; otherwise the status text changes only when
    // Step reports a new frame.
    if (reset) {
        m_spinner.Reset();
        m_statusBar->ClearProcessing();
    } else if (m_spinner.Step(static_cast<uint64_t>(m_clock.elapsed()))) {
        m_statusBar->ShowProcessing(m_spinner.Text());
    }
}

void CMainFrame::BeginWaitCursor() {
    // Calls nest: after Begin, Begin, End the wait cursor stays until the second End, and an End
    // with none open is ignored.
    if (m_waitCursors++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWaitCursor() {
    if (m_waitCursors > 0 && --m_waitCursors == 0) QApplication::restoreOverrideCursor();
}

void CMainFrame::EntryInserted(size_t index) {
    // Remembered so the file manager can open the folder of the file added last.
    m_lastAddedPath = m_document.GetList().At(index).GetPath();
    m_idleTotals.start();
}

// The hint is ignored: every update refreshes totals and Undo.
void CMainFrame::Update(UpdateHint) {
    m_idleTotals.start();
    UpdateUndo();
}

void CMainFrame::RefreshTotals() { m_statusBar->SetTotals(m_document.GetTotals()); }

void CMainFrame::ShowOptions() {
    COptionsDlg dialog(*this, this);
    if (m_runDialog(dialog) != QDialog::Accepted) return;
    // Rejected changes leave the document untouched.
    m_document.SettingsChanged();
    // Files counted without objects never opened their embedded ones; count those again.
    if (!IncludeObjects()) return;
    // Only entries marked as having skipped embedded objects are recounted; none marked means
    // nothing happens.
    std::vector<CFileEntry*> withoutObjects;
    for (const auto& entry : m_document.GetList())
        if (entry->embeddedObjectsSkipped) withoutObjects.push_back(entry.get());
    Recount(withoutObjects);
}

std::string CMainFrame::FolderToExplore() const {
    // Tries in turn the first selected entry's folder, the folder of the file added last, the
    // stored open path, then the home folder.
    const auto selected = m_view->SelectedEntries();
    if (!selected.empty()) return selected.front()->GetFolder();
    if (!m_lastAddedPath.empty()) return CFileEntry(m_lastAddedPath).GetFolder();
    const std::string stored = Settings().GetProfileString("", settings::kFileOpenPath, "");
    return stored.empty() ? QDir::homePath().toStdString() : stored;
}

void CMainFrame::OpenFolderInFileManager() {
    OpenWithDesktop(FolderToExplore());  // a failure is not reported
    activateWindow();
}

CFileListPrinter CMainFrame::MakePrinter() const {
    return CFileListPrinter(m_document, m_context.profile.NameColumnTitle(), m_context.profile.ShowsCounts());
}

void CMainFrame::Print() {
    CFileListPrinter printer = MakePrinter();
    QPrintDialog dialog(&m_printer, this);
    // Laying out once first gives the page count, so the dialog offers pages 1 to that number.
    dialog.setMinMax(1, printer.LayOut(m_printer).pageCount);
    if (m_runDialog(dialog) == QDialog::Accepted) printer.Print(m_printer);
}

void CMainFrame::PrintPreview() {
    CFileListPrinter printer = MakePrinter();
    QPrintPreviewDialog dialog(&m_printer, this);
    // Each time the preview needs pages it draws through the printer object made at the start of
    // this call.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&printer](QPrinter* device) { printer.Print(*device); });
    m_runDialog(dialog);
}

void CMainFrame::ShowAbout() {
    CAboutDlg dialog(m_context.profile, this);
    m_runDialog(dialog);
}

void CMainFrame::ShowTipOfTheDay() {
    CTipDlg dialog(m_context.TipsFilePath(), this);
    m_runDialog(dialog);
}

void CMainFrame::ShowHelpTopics() { ShowHelp(*this, m_context.helpFilePath); }

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is refused while a count runs, and accepted only when it carries local files.
    if (m_counting && m_counting->IsRunning()) return;
    if (!LocalFilesFromMimeData(*event->mimeData()).empty()) event->acceptProposedAction();
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void CMainFrame::dropEvent(QDropEvent* event) {
    // The paths are read again from the dropped data; a drop with no local files is ignored.
    const auto paths = LocalFilesFromMimeData(*event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    activateWindow();
    // Counted once the drag has ended, so that the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { m_commands.AddPaths(paths); });
}
