/*
 * Tests the main window through the frame fixture: files and folders go in through the environment
 * or the frame's commands, dialogs are answered by queued answers or callbacks, and the list
 * model, status bar, actions and Problems pane are checked afterwards. Several tests hook model
 * signals or look at the recorded dialog classes, so they check how a change reached the view and
 * not only where it ended. Pure helpers for window placement, dialog filters, the spinner and the
 * summary texts are tested without a frame. Two test counters added to the environment's registry
 * hold a background count at a gate or raise a message tied to no file.
 */
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <atomic>
#include <chrono>
#include <thread>

#include "FrameFixture.h"
#include "app/FileListModel.h"
#include "app/FrameStatusBar.h"
#include "app/LexitallyView.h"
#include "app/MainActions.h"
#include "app/ProblemsList.h"
#include "app/ProcessingSpinner.h"
#include "app/ReferenceView.h"
#include "app/WindowPlacement.h"
#include "app/AddDialogFilters.h"
#include "app/BackgroundCount.h"
#include "app/dialogs/OptionsDlg.h"
#include "app/dialogs/YesNoAllDlg.h"
#include "core/Settings.h"

namespace {

// Returns the menu bar's top-level titles as shown, ampersand mnemonics included, so they compare
// with "&File" and the like.
QStringList MenuTitles(const QMainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
    return titles;
}

// Reads each header through headerData with DisplayRole, so the result follows whatever columns
// the current settings make the model show.
QStringList ColumnTitles(const CFileListModel& model) {
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

// Returns one cell's display text, so counts come back already formatted, for example "2" for a
// two-word file.
QString Cell(const CFileListModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

class MainFrameTest : public FrameFixture {};

TEST_F(MainFrameTest, AddingAFolderInsertsOneRowPerFileWithoutRefillingTheList) {
    WriteText("folder/b.txt", "two words");
    WriteText("folder/a.txt", "one");
    WriteText("folder/sub/c.txt", "three more words");
    const CFileListModel& model = frame->View().Model();
    std::vector<std::pair<int, int>> inserted;
    int resets = 0;
    // Records each rowsInserted range and each reset, so the test can show that every file arrived
    // as its own one-row insertion rather than by a model rebuild.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    AnswerWith(CYesNoAllDlg::YesToAll);
    environment.AddPath(document, dir.Path("folder"));

    // Three single-row inserts at 0, 1 and 2 mean the files were appended one at a time in the
    // order a.txt, b.txt, sub/c.txt, even though b.txt was written first.
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(resets, 0);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(ColumnTitles(model), (QStringList{"File", "Words", "Characters (without spaces)", "Lines", "Folder"}));
    EXPECT_EQ(Cell(model, 0, 0), "a.txt");
    EXPECT_EQ(Cell(model, 1, 0), "b.txt");
    EXPECT_EQ(Cell(model, 1, 1), "2");
    EXPECT_EQ(Cell(model, 2, 0), "c.txt");
    // The Folder column holds the file's directory with a trailing separator.
    EXPECT_EQ(Cell(model, 2, 4), QString::fromStdString(dir.Path("folder/sub/")));
    frame->RefreshTotals();
    // The totals add up the rows: words 1 + 2 + 3 = 6; characters without spaces 3 ("one") + 8
    // ("two words") + 14 ("three more words") = 25; one line per file gives 3.
    EXPECT_EQ(frame->FrameStatusBar().TotalsText(), "Totals: Words 6  Chars 25  Lines 3  Files 3");
}

TEST_F(MainFrameTest, FolderQuestionIsAnsweredThroughTheFourWayDialog) {
    struct Case {
        int answer;
        int questionsAsked;
        int filesAdded;
    };
    // Each case gives the answer, how many dialogs it should raise and how many files end in the
    // list; both no answers stop at the top folder, so nothing is added.
    const Case cases[] = {
        {CYesNoAllDlg::Yes, 2, 1},       // asked again for the subfolder, which the default No skips
        {CYesNoAllDlg::YesToAll, 1, 2},  // the subfolder is taken without asking
        {CYesNoAllDlg::No, 1, 0},
        {CYesNoAllDlg::NoToAll, 1, 0},
    };
    WriteText("folder/a.txt", "a");
    WriteText("folder/sub/b.txt", "b");
    for (const Case& test : cases) {
        // The list and the dialog records are cleared for each case, so its counts start at zero.
        document.ClearList();
        dialogTitles.clear();
        dialogClasses.clear();
        QString question;
        // The callback copies the label text before answering, so the wording can be checked after
        // the dialog is gone.
        Answer([&](QDialog& dialog) {
            question = dialog.findChild<QLabel*>("question")->text();
            return test.answer;
        });
        environment.AddPath(document, dir.Path("folder"));
        EXPECT_EQ(static_cast<int>(dialogTitles.size()), test.questionsAsked) << test.answer;
        EXPECT_EQ(document.GetList().Size(), static_cast<size_t>(test.filesAdded)) << test.answer;
        EXPECT_EQ(dialogClasses.front(), "CYesNoAllDlg");
        EXPECT_EQ(dialogTitles.front(), "Lexitally");
        EXPECT_EQ(question, QString::fromStdString("Add contents of the folder '" + dir.Path("folder") + "'?"));
        // Drops any answers still queued, so they cannot answer the next case's dialogs.
        answers.clear();
    }
}

TEST(WindowPlacementTest, WindowsFitTheFreePartOfTheScreen) {
    // When the window fits it is centred: x = (1920 − 860) / 2 = 530, y = (1050 − 560) / 2 = 245.
    // When it does not, a margin is taken off each side: 800 × 500 less 24 per side gives 752 ×
    // 452 at (24, 24); an area starting at y = 32 gives y = 56 and height 468 − 48 = 420; on a 100
    // × 80 area the margin falls to 8, giving 84 × 64.
    const struct {
        QSize wanted;
        QRect available;
        QRect expected;
    } cases[] = {
        {{860, 560}, {0, 0, 1920, 1050}, {530, 245, 860, 560}},  // room enough: centred
        {{860, 560}, {0, 0, 800, 500}, {24, 24, 752, 452}},      // a 1600x1000 screen at scale 2
        {{860, 560}, {0, 32, 800, 468}, {24, 56, 752, 420}},     // a panel at the top
        {{860, 560}, {0, 0, 100, 80}, {8, 8, 84, 64}},           // the margin shrinks on tiny screens
    };
    // The pointer difference gives the case's index, so a failure names its case.
    for (const auto& test : cases)
        EXPECT_EQ(FitOnScreen(test.wanted, test.available), test.expected) << "case " << &test - cases;
    // A box bigger than the area on a side keeps its left and top edges on the screen.
    EXPECT_EQ(CentredOn({300, 200}, {700, 0, 100, 100}, {0, 0, 800, 600}), QRect(500, 0, 300, 200));
}

TEST_F(MainFrameTest, WindowOpensWithinTheFreePartOfItsScreen) {
    // The frame's own screen is used, and availableGeometry leaves out the space that panels take.
    const QRect available = frame->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(frame->geometry()));
}

// All Valid lists every extension in the order given. The per-kind filters follow a fixed kind
// order whatever the input order, and All files comes last.
TEST(AddDialogFiltersTest, OneFilterPerKindBetweenAllValidAndAllFiles) {
    // "wpd" is known to no kind and goes to the documents; kinds without an extension are left out.
    EXPECT_EQ(AddDialogFilters({"txt", "docx", "pdf", "wpd", "htm", "xlsx", "pps", "html", "ods", "potm"}),
              QStringList({"All Valid (*.txt *.docx *.pdf *.wpd *.htm *.xlsx *.pps *.html *.ods *.potm)",
                           "Documents (*.docx *.wpd)", "Spreadsheets (*.xlsx *.ods)", "Presentations (*.pps *.potm)",
                           "PDF files (*.pdf)", "Web pages (*.htm *.html)", "Text files (*.txt)", "All files (*)"}));
}

TEST_F(MainFrameTest, AddDialogsStartInTheLastFolderAndRememberTheNewOne) {
    const std::string b = WriteText("work/b.txt", "b");
    const std::string a = WriteText("work/a.txt", "a");
    WriteText("docs/sub/c.txt", "c");
    // Seeds the last-used folder, so the file dialog has to open in docs.
    Settings().WriteProfileString("", settings::kFileOpenPath, dir.Path("docs"));
    Answer([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), "Add Files");
        EXPECT_EQ(files.nameFilters(), QStringList({"All Valid (*.txt)", "Text files (*.txt)", "All files (*)"}));
        EXPECT_EQ(files.directory().absolutePath(), QString::fromStdString(dir.Path("docs")));
        files.setDirectory(QString::fromStdString(dir.Path("work")));
        // Switches to work and selects two files in QFileDialog's quoted multi-name form, as a
        // user picking both would.
        files.selectFile("\"b.txt\" \"a.txt\"");
        return static_cast<int>(QDialog::Accepted);
    });
    frame->Commands().AddFiles();
    WaitForCount();
    EXPECT_EQ(document.GetList().Size(), 2u);
    // The remembered folder is the one the files came from, stored with a trailing separator; the
    // folder dialog below stores its choice without one.
    EXPECT_EQ(Settings().GetProfileString("", settings::kFileOpenPath, ""), dir.Path("work/"));

    Answer([&](QDialog& dialog) {
        auto& folders = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(folders.windowTitle(), "Select folder from which to add files:");
        folders.selectFile(QString::fromStdString(dir.Path("docs")));
        return static_cast<int>(QDialog::Accepted);
    });
    // The folder just chosen is not asked about; its subfolder is.
    AnswerWith(CYesNoAllDlg::Yes);
    frame->Commands().AddFolder();
    WaitForCount();
    EXPECT_EQ(document.GetList().Size(), 3u);
    EXPECT_EQ(dialogTitles.size(), 3u);  // two file dialogs, one question (for docs/sub)
    EXPECT_EQ(Settings().GetProfileString("", settings::kFileOpenPath, ""), dir.Path("docs"));
}

TEST_F(MainFrameTest, PerFileMessagesAreKeptInFrontWithTheProgramsName) {
    // A few non-text bytes under an extension that no counter takes make the file unreadable.
    dir.Write("picture.bin", std::string("\x01\x02\x03", 3));
    QString text;
    bool onTop = false;
    Answer([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        text = box.text();
        // Records whether the box was raised with the stay-on-top flag.
        onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return static_cast<int>(QMessageBox::Ok);
    });
    environment.AddPath(document, dir.Path("picture.bin"));
    ASSERT_EQ(dialogTitles.size(), 1u);
    EXPECT_EQ(dialogTitles.front(), "Lexitally");
    EXPECT_TRUE(text.startsWith("The file 'picture.bin' will be ignored.\nLexitally cannot read .bin files."))
        << text.toStdString();
    EXPECT_TRUE(onTop);
    // The refused file adds no row.
    EXPECT_EQ(frame->View().Model().rowCount(), 0);
}

TEST_F(MainFrameTest, OptionsRebuildTheColumnsAndTheTotalsAtOnce) {
    environment.AddPath(document, WriteText("a.txt", "one two three"));
    frame->RefreshTotals();
    // "one two three" has 3 words and 11 characters without spaces.
    EXPECT_EQ(frame->FrameStatusBar().TotalsText(), "Totals: Words 3  Chars 11  Lines 1  Files 1");
    Answer([](QDialog& dialog) {
        // Turning off words and lines and turning on characters with spaces should leave File,
        // Characters (with spaces) and Folder; the names are the dialog's object names.
        dialog.findChild<QCheckBox*>("clipboardWords")->setChecked(false);
        dialog.findChild<QCheckBox*>("clipboardLines")->setChecked(false);
        dialog.findChild<QCheckBox*>("withSpaces")->setChecked(true);
        dialog.accept();
        return dialog.result();
    });
    frame->ShowOptions();
    ProcessEvents();  // the totals pane follows when the program is idle
    EXPECT_EQ(dialogClasses.front(), "COptionsDlg");
    EXPECT_EQ(ColumnTitles(frame->View().Model()), (QStringList{"File", "Characters (with spaces)", "Folder"}));
    // With spaces the same file counts 13 characters, and the totals pane changes to 13 as well
    // while words and lines stay in it.
    EXPECT_EQ(Cell(frame->View().Model(), 0, 1), "13");
    EXPECT_EQ(frame->FrameStatusBar().TotalsText(), "Totals: Words 3  Chars 13  Lines 1  Files 1");

    // Cancel changes nothing.
    Answer([](QDialog& dialog) {
        // The box is changed but the dialog is rejected, so the columns stay as the accepted
        // dialog left them.
        dialog.findChild<QCheckBox*>("clipboardWords")->setChecked(true);
        return static_cast<int>(QDialog::Rejected);
    });
    frame->ShowOptions();
    EXPECT_EQ(ColumnTitles(frame->View().Model()), (QStringList{"File", "Characters (with spaces)", "Folder"}));
}

TEST_F(MainFrameTest, ViewRemovesAndRecountsExactlyTheSelectedFiles) {
    // Four one-word files give rows a, b, c and d.
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        environment.AddPath(document, WriteText(name, "word"));
    CLexitallyView& view = frame->View();
    EXPECT_FALSE(view.RemoveAction()->isEnabled()) << "nothing selected";

    auto* selection = view.selectionModel();
    // Rows 3 and 1 are selected, not a range, so the actions must touch d.txt and b.txt only.
    selection->select(view.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(view.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(view.RecountAction()->isEnabled());

    // b.txt is rewritten first, so only a recount changes its row to 3 words, which makes the
    // totals 1 + 3 + 1 + 1 = 6.
    WriteText("b.txt", "now three words");
    view.RecountAction()->trigger();
    WaitForCount();
    EXPECT_EQ(Cell(view.Model(), 1, 1), "3");
    EXPECT_EQ(document.GetTotals().words, 6u);

    // The same two rows are selected again before the removal.
    selection->select(view.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(view.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.RemoveAction()->trigger();
    ASSERT_EQ(view.Model().rowCount(), 2);
    EXPECT_EQ(Cell(view.Model(), 0, 0), "a.txt");
    EXPECT_EQ(Cell(view.Model(), 1, 0), "c.txt");
    // After rows 1 and 3 go, the selection moves to the row that followed the first removed one:
    // c.txt, now row 1.
    ASSERT_EQ(view.SelectedEntries().size(), 1u) << "the row after the first removed one";
    EXPECT_EQ(view.SelectedEntries().front()->GetFileName(), "c.txt");
}

TEST_F(MainFrameTest, SpinnerTurnsAtMostFourTimesASecond) {
    // The spinner starts at time 0 and is stepped every 10 ms for one second; only steps that turn
    // it return true and add their text, and each turn moves one place along /, -, \.
    CProcessingSpinner spinner(0);
    QStringList shown;
    for (uint64_t now = 10; now <= 1000; now += 10)
        if (spinner.Step(now)) shown << spinner.Text();
    EXPECT_EQ(shown, (QStringList{"Processing /", "Processing -", "Processing \\"}));
    // After Reset the next step turns again and starts the sequence over at "/".
    spinner.Reset();
    ASSERT_TRUE(spinner.Step(2000));
    EXPECT_EQ(spinner.Text(), "Processing /") << "the first step after a reset";
    EXPECT_FALSE(spinner.Step(1000)) << "a clock that went back restarts the interval";
}

TEST_F(MainFrameTest, StandardAndProfessionalMenusAndToolbar) {
    EXPECT_EQ(MenuTitles(*frame), (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    QStringList tools;
    // Separators are written as "|", so the toolbar's grouping is checked along with each tooltip.
    for (const QAction* action : frame->ToolBar().actions()) tools << (action->isSeparator() ? "|" : action->toolTip());
    EXPECT_EQ(tools, (QStringList{"Add file(s) to File List", "Add folder contents", "Removes all files", "|",
                                  "Cut File List", "Copy File List", "Paste Files", "|", "Open Folder in File Manager",
                                  "Calculate costs", "About"}));
    EXPECT_EQ(frame->windowTitle(), "Lexitally");
    // Copy File List answers to both Ctrl+C and Ctrl+Ins.
    EXPECT_EQ(frame->Actions().Get(Command::CopyFileList)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
}

// Builds the frame in the QuoteService edition, which changes the menus, title, columns and layout
// checked below.
class QuoteFrameTest : public FrameFixture {
protected:
    QuoteFrameTest() : FrameFixture(Edition::QuoteService) {}
};

TEST_F(QuoteFrameTest, ShowsNoCountsAndSplitsTheWindow) {
    EXPECT_EQ(MenuTitles(*frame), (QStringList{"&File", "&Tools", "&Help"}));
    EXPECT_EQ(frame->windowTitle(), "Verbalis Quotera");
    environment.AddPath(document, WriteText("a.txt", "one two"));
    EXPECT_EQ(ColumnTitles(frame->View().Model()), (QStringList{"Source File", "Folder"}));
    // The central widget is a splitter with the file list first and the reference view second.
    auto* splitter = qobject_cast<QSplitter*>(frame->centralWidget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->widget(0), &frame->View());
    EXPECT_EQ(splitter->widget(1), frame->ReferenceView());
    // The frame must be shown for the splitter to lay out; at both heights the first pane keeps
    // 70% of the space, within one point.
    frame->show();
    for (int height : {600, 900}) {
        frame->resize(800, height);
        ProcessEvents();
        const QList<int> sizes = splitter->sizes();
        EXPECT_NEAR(sizes[0] * 100.0 / (sizes[0] + sizes[1]), 70, 1) << "the file list keeps 70% at " << height;
    }
    frame->RefreshTotals();
    // In this edition the totals pane holds a single space.
    EXPECT_EQ(frame->FrameStatusBar().TotalsText(), " ");
    EXPECT_TRUE(frame->Actions().Get(Command::RemoveAll)->shortcuts().isEmpty()) << "no accelerators";
    EXPECT_TRUE(frame->Actions().Get(Command::RequestQuote)->isEnabled()) << "the list changed since the last quote";
    EXPECT_FALSE(frame->Actions().Get(Command::PasteFiles)->isEnabled()) << "not a command of this edition";
}

namespace {

// Files ending in ".slow" are counted until the test opens the gate (or the count stops).
struct Gate {
    // The counting thread reads these flags while the test thread writes them, hence atomics.
    std::atomic<bool> open{false};
    std::atomic<bool> reached{false};  // a file has begun to wait at it
};

// The prototype in the registry holds only the gate; CreateForEntry makes a counter for each file
// that is bound to its entry and to the same gate, so every .slow file waits at one shared gate.
class CGateCounter : public CCounter {
public:
    explicit CGateCounter(Gate& gate) : m_gate(gate) {}
    CGateCounter(CFileEntry* entry, Gate& gate) : CCounter(entry), m_gate(gate) {}
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CGateCounter>(entry, m_gate); }
    bool Accepts(const CFileEntry& entry) override { return ExtensionIs(entry.GetExtension(), "slow"); }
    void AddExtensions(std::vector<std::string>& extensions) const override { extensions.push_back("slow"); }

protected:
    // Marks the gate as reached, then calls ActivityTick and sleeps 2 ms in a loop for as long as
    // the gate stays shut.
    void CountFile() override {
        m_gate.reached = true;
        while (!m_gate.open) {
            ActivityTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    Gate& m_gate;
};

}  // namespace

TEST_F(MainFrameTest, CountRunsInTheBackgroundAndStopKeepsWhatWasCounted) {
    Gate gate;
    // From here on the registry takes .slow files with the gate counter.
    environment.registry.Add(std::make_unique<CGateCounter>(gate));
    WriteText("folder/a.txt", "one two");
    WriteText("folder/b.txt", "three");
    dir.Write("folder/c.slow", std::string("\0\1", 2));
    AnswerWith(CYesNoAllDlg::YesToAll);

    // AddPaths returns while the count goes on, so the test pumps events until the .slow file is
    // waiting.
    frame->Commands().AddPaths({dir.Path("folder")});
    // The window goes on while the count waits at the gate; the list cannot be changed.
    // The last file of the walk waiting there means that the walk has found every file.
    while (!gate.reached) ProcessEvents();
    QAction* add = frame->Actions().Get(Command::Add);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(frame->Actions().Get(Command::RemoveAll)->isEnabled());
    EXPECT_TRUE(frame->Counting().IsRunning());

    // Stopping while c.slow waits keeps a.txt and b.txt and leaves c.slow out of the list; the
    // status bar names the one file found but not counted, and it is not counted as a failure.
    frame->Counting().Stop();
    WaitForCount();
    EXPECT_TRUE(add->isEnabled());
    ASSERT_EQ(document.GetList().Size(), 2u);
    EXPECT_EQ(document.GetList().At(0).GetFileName(), "a.txt");
    EXPECT_EQ(document.GetList().At(1).GetFileName(), "b.txt");
    EXPECT_EQ(frame->FrameStatusBar().currentMessage(), "Counting stopped. 1 file found was not counted.");
    EXPECT_EQ(document.GetFailureCount(), 0u);

    // Closing the window during a count stops it and waits for it.
    frame->Commands().AddPaths({dir.Path("folder/c.slow")});
    while (!frame->Counting().IsRunning()) ProcessEvents();
    frame->close();
    EXPECT_FALSE(frame->Counting().IsRunning());
}

TEST(StoppedCountTextTest, SaysWhatWasLeftOut) {
    // The first argument is the number of files found but not counted and the second says whether
    // the walk was cut short; with nothing left out the text is empty.
    EXPECT_EQ(StoppedCountText(0, false), "");
    EXPECT_EQ(StoppedCountText(1, false), "Counting stopped. 1 file found was not counted.");
    EXPECT_EQ(StoppedCountText(0, true), "Counting stopped. The rest of the files and folders were not looked at.");
}

namespace {

// Files ending in ".note" are counted after a message that is about no file, as an office
// application that cannot start gives one.
class CNoteCounter : public CCounter {
public:
    CNoteCounter() = default;
    explicit CNoteCounter(CFileEntry* entry) : CCounter(entry) {}
    // Each file gets its own counter, made from the default-built prototype through Attach.
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CNoteCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override { return ExtensionIs(entry.GetExtension(), "note"); }
    void AddExtensions(std::vector<std::string>& extensions) const override { extensions.push_back("note"); }

protected:
    // Raises a message through the context's UI that names no file, so it keeps its own dialog
    // while per-file problems go to the Problems list.
    void CountFile() override {
        Context().Ui().ShowMessage("The helper could not be started.", MessageIcon::Information, false);
    }
};

// Reads every column of one Problems row as text.
QStringList ProblemRow(const CProblemsList& problems, int row) {
    QStringList cells;
    for (int column = 0; column < problems.Model().columnCount(); ++column)
        cells << problems.Model().item(row, column)->text();
    return cells;
}

}  // namespace

TEST_F(MainFrameTest, ProblemsOfACountAreListedInWalkOrderWithOneSummary) {
    // a.bin and c.bin have an extension nothing reads, e.txt is .txt but holds binary bytes, and
    // d.note raises a message, so only b.txt and d.note join the list.
    environment.registry.Add(std::make_unique<CNoteCounter>());
    const std::string binary("\x01\x02\x03", 3);
    dir.Write("folder/a.bin", binary);
    WriteText("folder/b.txt", "one two");
    dir.Write("folder/c.bin", binary);
    dir.Write("folder/d.note", binary);
    dir.Write("folder/e.txt", binary);
    // Two answers are queued, one for the folder question and one for the note's message box.
    AnswerWith(CYesNoAllDlg::YesToAll);
    AnswerWith(QMessageBox::Ok);

    frame->Commands().AddPaths({dir.Path("folder")});
    WaitForCount();
    // Events are processed after the count, so the notice and the dock's updates have arrived.
    ProcessEvents();

    // The folder question and the message about no file keep their dialogs; nothing else waits.
    EXPECT_EQ(dialogClasses, (std::vector<QString>{"CYesNoAllDlg", "QMessageBox"}));
    const CProblemsList& problems = frame->ProblemsList();
    const QString folder = QString::fromStdString(dir.Path("folder")) + "/";
    ASSERT_EQ(problems.Model().rowCount(), 3);
    EXPECT_EQ(ProblemRow(problems, 0), (QStringList{"a.bin", folder, "Lexitally cannot read .bin files."}));
    EXPECT_EQ(ProblemRow(problems, 1).first(), "c.bin");
    EXPECT_EQ(ProblemRow(problems, 2), (QStringList{"e.txt", folder, "The file does not contain text."}));
    EXPECT_FALSE(frame->ProblemsDock().isHidden());
    EXPECT_EQ(document.GetList().Size(), 2u);

    const QString summary = "3 files could not be counted; see Problems.";
    EXPECT_EQ(frame->FrameStatusBar().currentMessage(), summary);
    ASSERT_NE(frame->ProblemsNotice(), nullptr);
    EXPECT_FALSE(frame->ProblemsNotice()->isModal());
    EXPECT_EQ(frame->ProblemsNotice()->text(), summary);
    // One non-modal summary box replaces a box per file, so the count does not stop for each
    // problem.
    EXPECT_EQ(frame->findChildren<QMessageBox*>().size(), 1) << "one notice, not one per file";

    // The next operation starts a new list; Clear empties it by hand.
    frame->Commands().AddPaths({dir.Path("folder/a.bin"), dir.Path("folder/c.bin")});
    WaitForCount();
    ASSERT_EQ(problems.Model().rowCount(), 2);
    EXPECT_EQ(ProblemRow(problems, 0).first(), "a.bin");
    EXPECT_EQ(frame->ProblemsNotice()->text(), "2 files could not be counted; see Problems.");
    // The Clear button is found by its object name.
    frame->ProblemsList().findChild<QPushButton*>("clearProblems")->click();
    EXPECT_EQ(problems.Model().rowCount(), 0);
}

TEST_F(MainFrameTest, AFileAddedAloneKeepsItsMessageBox) {
    // A single file added directly gets its own message box, with no Problems row and no notice.
    dir.Write("alone.bin", std::string("\x01\x02\x03", 3));
    AnswerWith(QMessageBox::Ok);
    frame->Commands().AddPaths({dir.Path("alone.bin")});
    WaitForCount();
    EXPECT_EQ(dialogClasses, (std::vector<QString>{"QMessageBox"}));
    EXPECT_EQ(frame->ProblemsList().Model().rowCount(), 0);
    EXPECT_EQ(frame->ProblemsNotice(), nullptr);
}

TEST(ProblemsSummaryTextTest, CountsFilesFoldersAndWarnings) {
    // The three arguments count files not counted, folders not read and files counted with
    // warnings; each count picks its own plural, large counts take a thousands separator, and the
    // clauses are joined with commas and "and".
    EXPECT_EQ(ProblemsSummaryText(0, 0, 0), "");
    EXPECT_EQ(ProblemsSummaryText(1, 0, 0), "1 file could not be counted; see Problems.");
    EXPECT_EQ(ProblemsSummaryText(0, 2, 0), "2 folders could not be read; see Problems.");
    EXPECT_EQ(ProblemsSummaryText(0, 0, 1), "1 file was counted with a warning; see Problems.");
    EXPECT_EQ(ProblemsSummaryText(1200, 1, 3),
              "1,200 files could not be counted, 1 folder could not be read and 3 files were counted with "
              "warnings; see Problems.");
}
