#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "FrameFixture.h"
#include "app/BackgroundCount.h"
#include "app/FileListModel.h"
#include "app/FileListSortModel.h"
#include "app/FrameStatusBar.h"
#include "app/LexitallyView.h"
#include "app/ListLayoutSettings.h"
#include "app/MainActions.h"
#include "core/Settings.h"

namespace {

class FileListViewTest : public FrameFixture {
protected:
    CLexitallyView& View() const { return frame->View(); }

    // The file names in the order the list shows them.
    QStringList ShownNames() const {
        QStringList names;
        const QAbstractItemModel& shown = *View().model();
        for (int row = 0; row < shown.rowCount(); ++row) names << shown.index(row, 0).data().toString();
        return names;
    }

    QStringList SelectedNames() const {
        QStringList names;
        for (const CFileEntry* entry : View().SelectedEntries()) names << QString::fromStdString(entry->GetFileName());
        return names;
    }

    void SelectShownRow(int row) const {
        View().selectionModel()->setCurrentIndex(View().model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QAction* Undo() const { return frame->Actions().Get(Command::Undo); }
};

}  // namespace

TEST(CompareNaturalTest, DigitsCompareByValueLettersWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"f2", "f10", -1},       {"F2", "f10", -1}, {"f10", "f9", 1},
        {"Report", "report", 0}, {"x007", "x7", 0}, {"file", "file1", -1},
        {"a1b10", "a1b2", 1},    {"b", "a10", 1},   {"99999999999999999999", "100000000000000000000", -1},
    };
    for (const Case& c : cases) {
        const int order = CompareNatural(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST_F(FileListViewTest, HeaderSortsNamesNaturallyCountsByValueAndFoldersByPath) {
    environment.AddPath(document, WriteText("f10.txt", "one two three"));
    environment.AddPath(document, WriteText("F2.txt", "one"));
    environment.AddPath(document, WriteText("f1.txt", "one two three four five six seven eight nine ten eleven"));
    environment.AddPath(document, WriteText("a/z.txt", "one two"));
    EXPECT_EQ(ShownNames(), (QStringList{"z.txt", "f1.txt", "f10.txt", "F2.txt"})) << "unsorted: path order";

    struct Case {
        int column;  // File, Words, Characters, Lines, Folder
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        {0, Qt::AscendingOrder, {"f1.txt", "F2.txt", "f10.txt", "z.txt"}},
        {0, Qt::DescendingOrder, {"z.txt", "f10.txt", "F2.txt", "f1.txt"}},
        {1, Qt::AscendingOrder, {"F2.txt", "z.txt", "f10.txt", "f1.txt"}},  // 1, 2, 3, 11 words
        {4, Qt::AscendingOrder, {"f1.txt", "f10.txt", "F2.txt", "z.txt"}},  // equal folders keep path order
        {4, Qt::DescendingOrder, {"z.txt", "f1.txt", "f10.txt", "F2.txt"}},
        {-1, Qt::AscendingOrder, {"z.txt", "f1.txt", "f10.txt", "F2.txt"}},
    };
    for (const Case& c : cases) {
        View().header()->setSortIndicator(c.column, c.order);  // what a click on the header does
        EXPECT_EQ(ShownNames(), c.names) << "column " << c.column << " order " << c.order;
    }

    // A file added while sorted goes to its place.
    View().header()->setSortIndicator(1, Qt::DescendingOrder);
    environment.AddPath(document, WriteText("b.txt", "one two three four"));
    EXPECT_EQ(ShownNames(), (QStringList{"f1.txt", "b.txt", "f10.txt", "z.txt", "F2.txt"}));

    const CFileListModel& model = View().Model();
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(
        model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(
        model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignLeft);
}

TEST_F(FileListViewTest, SortedSelectionReachesTheRightFilesAndSurvivesRemoveAndRecount) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) environment.AddPath(document, WriteText(name, "w"));
    WriteText("c.txt", "three more words");
    environment.AddPath(document, WriteText("e.txt", "two words"));
    View().header()->setSortIndicator(0, Qt::DescendingOrder);  // e d c b a

    SelectShownRow(1);
    SelectShownRow(2);
    EXPECT_EQ(SelectedNames(), (QStringList{"c.txt", "d.txt"})) << "mapped through the sort, in list order";
    View().RemoveAction()->trigger();
    EXPECT_EQ(ShownNames(), (QStringList{"e.txt", "b.txt", "a.txt"}));
    EXPECT_EQ(SelectedNames(), QStringList{"b.txt"}) << "the row after the removed ones";
    EXPECT_EQ(View().currentIndex().row(), 1);

    SelectShownRow(0);
    WriteText("b.txt", "now five words in b");
    View().RecountAction()->trigger();
    WaitForCount();
    EXPECT_EQ(SelectedNames(), (QStringList{"b.txt", "e.txt"})) << "a recount keeps the selection";

    // Removing the last rows makes the row before them current.
    View().selectionModel()->clearSelection();
    SelectShownRow(2);
    View().RemoveAction()->trigger();
    EXPECT_EQ(SelectedNames(), QStringList{"b.txt"});
}

TEST_F(FileListViewTest, UndoPutsBackTheLastRemovalWhenNoCountRuns) {
    EXPECT_EQ(Undo()->shortcuts().value(0), QKeySequence("Ctrl+Z"));
    const QMenu* edit = frame->menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->actions().value(0), Undo());
    EXPECT_FALSE(Undo()->isEnabled()) << "nothing to undo";

    for (const char* name : {"a.txt", "b.txt", "c.txt"}) environment.AddPath(document, WriteText(name, "one two"));
    using Removal = std::function<void()>;
    const std::pair<const char*, Removal> removals[] = {
        {"Remove All", [&] { frame->Actions().Get(Command::RemoveAll)->trigger(); }},
        {"Cut File List", [&] { frame->Actions().Get(Command::CutFileList)->trigger(); }},
        {"Remove",
         [&] {
             SelectShownRow(1);
             View().RemoveAction()->trigger();
         }},
    };
    for (const auto& [name, remove] : removals) {
        remove();
        EXPECT_LT(View().model()->rowCount(), 3) << name;
        ASSERT_TRUE(Undo()->isEnabled()) << name;
        Undo()->trigger();
        ProcessEvents();
        EXPECT_EQ(ShownNames(), (QStringList{"a.txt", "b.txt", "c.txt"})) << name;
        EXPECT_EQ(frame->FrameStatusBar().TotalsText(), "Totals: Words 6  Chars 18  Lines 3  Files 3") << name;
        EXPECT_EQ(View().SelectedEntries().size(), name == std::string("Remove") ? 1u : 3u) << "the files put back";
        EXPECT_FALSE(Undo()->isEnabled()) << name;
        View().selectionModel()->clearSelection();
    }

    frame->Actions().Get(Command::RemoveAll)->trigger();
    bool undoDuringCount = true;
    QObject::connect(&frame->Counting(), &CBackgroundCount::Started, [&] { undoDuringCount = Undo()->isEnabled(); });
    frame->Commands().AddPaths({WriteText("d.txt", "four")});
    WaitForCount();
    EXPECT_FALSE(undoDuringCount);
    EXPECT_TRUE(Undo()->isEnabled()) << "adding files keeps the removal undoable";
}

TEST_F(FileListViewTest, EmptyListShowsHowToAddFiles) {
    const auto shown = [this](const QString& hint) {
        View().SetEmptyListHint(hint);
        return View().viewport()->grab().toImage();
    };
    frame->show();
    const QString hint = frame->Context().profile.EmptyListHint();
    EXPECT_EQ(hint, "Drop files or folders here, paste them (Ctrl+V), or use Add (Ctrl+O).");
    EXPECT_NE(shown(hint), shown({})) << "painted while empty";
    environment.AddPath(document, WriteText("a.txt", "one"));
    EXPECT_EQ(shown(hint), shown({})) << "gone once a file is listed";
}

TEST_F(FileListViewTest, ColumnWidthsSortAndWindowSizeAreKeptAcrossRuns) {
    View().header()->setSortIndicator(4, Qt::DescendingOrder);
    View().setColumnWidth(1, 123);
    frame->resize(700, 480);
    frame->close();
    EXPECT_EQ(Settings().GetProfileString("", settings::kListSort, ""), "Folder descending");

    CMainFrame next(frame->Context(), document);
    EXPECT_EQ(next.View().header()->sortIndicatorSection(), 4);
    EXPECT_EQ(next.View().header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(next.View().columnWidth(1), 123);
    EXPECT_EQ(next.View().header()->sectionResizeMode(0), QHeaderView::Stretch) << "the name follows the window";
    EXPECT_EQ(next.size(), QSize(700, 480));

    // Values that do not read back are ignored.
    for (const char* size : {"", "700", "0x0", "axb", "99999x500"}) {
        Settings().WriteProfileString("", settings::kWindowSize, size);
        EXPECT_FALSE(ReadWindowSize()) << size;
    }
    for (const char* sort : {"Folder", "Nothing descending", "Words upwards"}) {
        Settings().WriteProfileString("", settings::kListSort, sort);
        EXPECT_FALSE(ReadListSort().column) << sort;
    }
    Settings().WriteProfileString("", settings::kListColumnWidths, "Words=80,Lines=-5,Folder,Bogus=10,Characters=x");
    EXPECT_EQ(ReadColumnWidths(), (ColumnWidths{{CFileListModel::ColumnKind::Words, 80}}));
}
