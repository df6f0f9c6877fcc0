/*
 * Drives the spreadsheet counter against a fake office server and checks the text it hands to the
 * word processor. Sheet registers a workbook under a file path in the fake server, creating it on
 * first use, and adds one sheet to it. CountedText then counts whatever is registered under the
 * last path given to Sheet, and keeps the file entry so tests can check its counts. Sheet must
 * therefore come before CountedText. A second Sheet call with the same name adds another sheet to
 * the same workbook, which is how multi-sheet workbooks are built.
 */
#include <gtest/gtest.h>

#include "office/ExcelCounter.h"
#include "support/FakeOffice.h"

namespace {

using fake::Ref;

class ExcelCounterTest : public ::testing::Test {
protected:
    Ref<fake::Worksheet> Sheet(const std::string& name = "book.xls") {
        m_path = environment.File(name);
        auto& workbook = environment.servers.excel->workbooks->files[m_path];
        if (!workbook) workbook = std::make_shared<fake::Workbook>();
        return workbook->AddSheet();
    }

    // Counts the file; returns the text handed to the word processor.
    QString CountedText() {
        m_entry = environment.Count(m_path);
        return environment.LastCountedText();
    }

    fake::CFakeOfficeEnvironment environment;
    std::string m_path;
    // Holds the last counted entry so a test can read its counts after CountedText has returned.
    std::unique_ptr<CFileEntry> m_entry;
};

TEST_F(ExcelCounterTest, CellTextInRowOrderVisitingFilledCellsOnly) {
    auto sheet = Sheet();
    // Cells are filled out of order. The expected text puts alpha before gamma, each after a line
    // break, so the counter reads in row order rather than in fill order.
    sheet->cells->Text(3, 3, "gamma").Text(1, 1, "alpha");
    EXPECT_EQ(CountedText(), "\nalpha\ngamma");
    using Visited = std::vector<std::pair<int32_t, int32_t>>;
    // Only the two filled positions are visited, so the counter skips empty cells instead of
    // scanning the grid between them.
    EXPECT_EQ(sheet->cells->visited, (Visited{{1, 1}, {3, 3}}));
    EXPECT_EQ(m_entry->mainCounts.words, 2u);
    // The workbook must be closed once counting has finished.
    EXPECT_TRUE(environment.servers.excel->workbooks->files[m_path]->closed);
}

TEST_F(ExcelCounterTest, SparseSheetCostsItsFilledCells) {
    auto sheet = Sheet();
    // The second cell sits at row 1048576, column 16384. Visiting just two cells shows that the
    // cost follows the filled cells, not the extent of the sheet.
    sheet->cells->Text(1, 1, "first").Text(1048576, 16384, "last");
    EXPECT_EQ(CountedText(), "\nfirst\nlast");
    EXPECT_EQ(sheet->cells->visited.size(), 2u);
}

TEST_F(ExcelCounterTest, FormulasAndNumbersAddNothing) {
    auto sheet = Sheet();
    // The trailing true marks the first cell as a formula. That cell and the number cell add no
    // text, so only the typed text remains.
    sheet->cells->Text(1, 1, "computed", true).Number(1, 2).Text(2, 1, "typed");
    EXPECT_EQ(CountedText(), "\ntyped");
}

TEST_F(ExcelCounterTest, TextShapesCommentsAndGroupedTextBoxesAreTaken) {
    auto sheet = Sheet();
    sheet->cells->Text(1, 1, "cell");
    auto group = std::make_shared<fake::ExcelShape>(6, std::nullopt);
    group->groupItems->items = {std::make_shared<fake::ExcelShape>(17, "grouped box"),
                                std::make_shared<fake::ExcelShape>(13, "picture")};
    // Of the top-level shapes, types 4 and 2 give text, and the empty text of type 2 still adds
    // its own line. Type 3 and the shape without text add nothing. The group's items are walked,
    // and only its type-17 item is taken.
    sheet->shapes->items = {std::make_shared<fake::ExcelShape>(4, "a comment"),
                            std::make_shared<fake::ExcelShape>(3, "chart title"),
                            std::make_shared<fake::ExcelShape>(1, std::nullopt),  // error variant
                            std::make_shared<fake::ExcelShape>(2, ""), group};
    // The empty line between "a comment" and "grouped box" comes from the type-2 shape whose text
    // is empty.
    EXPECT_EQ(CountedText(), "\ncell\na comment\n\ngrouped box");
}

TEST_F(ExcelCounterTest, SheetsFollowEachOtherAndAnEmptyWorkbookCountsZero) {
    Sheet()->cells->Text(1, 1, "one");
    Sheet()->cells->Text(2, 2, "two");
    EXPECT_EQ(CountedText(), "\none\ntwo");

    // A new name creates a second workbook with one sheet and no cells, and it is counted directly
    // so its entry can be read.
    Sheet("empty.xls");
    m_entry = environment.Count(m_path);
    // All six counts of an empty workbook are formatted as zeros separated by tabs.
    EXPECT_EQ(m_entry->mainCounts.Format(), "0\t0\t0\t0\t0\t0");
}

TEST_F(ExcelCounterTest, XlsxAndItsSiblingsAcceptedOnlyFromSpreadsheetVersionTwelve) {
    struct Case {
        const char* version;
        const char* name;
        bool accepted;
    } cases[] = {{"12.0", "a.xlsx", true}, {"14.0", "a.xlsx", false}, {"12.0", "a.xlsb", true}, {"14.0", "a.xlsb", false},
                 {"14.0", "a.XLS", true},  {"14.0", "a.xlw", true},   {"12.0", "a.csv", false}, {"12.0", "a.XLTM", true},
                 {"12.0", "a.ods", true},  {"14.0", "a.ots", false},  {"12.0", "a.odp", false}};
    // The server version is set before each counter is built. In these cases .xlsx and .xlsb pass
    // under 12.0 but not under 14.0, while .xls and .xlw pass under 14.0. .csv, .odp and .ots are
    // refused, .ods passes under 12.0, and upper-case extensions match like lower-case ones.
    for (const auto& c : cases) {
        environment.servers.excel->version = c.version;
        CExcelCounter counter(environment.counting.Instances());
        EXPECT_EQ(counter.Accepts(CFileEntry(c.name)), c.accepted) << c.version << " " << c.name;
    }
}

TEST_F(ExcelCounterTest, EmbeddedWorkbookIgnoresOnlyTheContainerCloseError) {
    auto workbook = std::make_shared<fake::Workbook>();
    workbook->AddSheet()->cells->Text(1, 1, "embedded");
    struct Case {
        CDispatchException error;
        bool passedOn;
    } cases[] = {{{scode::kExcelError, "Excel", "x"}, false},
                 {{scode::kDispatchException, "Excel", "x", 1004}, false},
                 {{scode::kDispatchException, "Excel", "other"}, true}};
    // The first two close errors are swallowed, and the embedded sheet's one word is counted. Any
    // other dispatch exception raised while closing reaches the caller.
    for (const auto& c : cases) {
        workbook->closeError = c.error;
        CFileEntry entry;
        CExcelCounter counter(&entry, environment.counting.Instances());
        if (c.passedOn) {
            EXPECT_THROW(counter.CountEmbeddedObject(environment.test.Context(), "Excel.Sheet.8", workbook),
                         CDispatchException);
        } else {
            counter.CountEmbeddedObject(environment.test.Context(), "Excel.Sheet.8", workbook);
            EXPECT_EQ(entry.mainCounts.words, 1u);
        }
    }
}

}  // namespace
