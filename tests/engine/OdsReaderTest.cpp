/*
 * Tests reading OpenDocument spreadsheets into a WorkbookModel. Read wraps the body in a package
 * of the spreadsheet media type, and Table wraps rows in a named table. Describe turns each kept
 * cell into its 1-based position and value, so cases read as expected grids. The cases cover
 * repeated and huge empty rows and columns, sheet-size limits, text lines, merged cells, nested
 * row containers, sheet shapes and comments. They also cover errors that end in DocumentError and
 * a real sample file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "engine/DocumentError.h"
#include "engine/ods/OdsReader.h"
#include "support/DocumentErrorOf.h"
#include "support/OdfPackages.h"

using namespace engine;
using test_support::DocumentErrorOf;
using test_support::OdfPackage;

namespace {

WorkbookModel Read(const QByteArray& spreadsheet, const QByteArray& manifestEntries = {}) {
    return ReadOdsWorkbook(
        OdfPackage(test_support::kOdsMediaType, "spreadsheet", spreadsheet, manifestEntries).Build());
}

QByteArray Table(const QByteArray& rows, const QByteArray& name = "Sheet1") {
    return "<table:table table:name='" + name + "'>" + rows + "</table:table>";
}

QByteArray TextCell(const QByteArray& text, const QByteArray& attributes = {}) {
    return "<table:table-cell office:value-type='string' " + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}

// "row,column" with 'text', #number, ?truth value, and f for a formula.
QStringList Describe(const Worksheet& sheet) {
    QStringList cells;
    for (const Cell& cell : sheet.cells) {
        // Any kind other than String or Number is shown as a truth value, its number printed after
        // "?", so true reads "?1".
        QString value = cell.kind == CellKind::String   ? u'\'' + cell.text + u'\''
                        : cell.kind == CellKind::Number ? u'#' + QString::number(cell.number)
                                                        : u'?' + QString::number(cell.number);
        // A formula is marked with a trailing " f" whatever the value kind.
        cells << QStringLiteral("%1,%2 %3%4").arg(cell.row).arg(cell.column).arg(value, cell.hasFormula ? " f" : "");
    }
    return cells;
}

}  // namespace

TEST(OdsReaderTest, CellsShowWhatTheSpreadsheetShows) {
    const QByteArray row = "<table:table-row>";
    const QByteArray end = "</table:table-row>";
    // Each case is read as a sheet of its own and checked against the cells the reader keeps.
    const struct {
        const char* name;
        QByteArray rows;
        QStringList expected;
    } cases[] = {
        {"a repeated text cell shows its text in every copy, across columns and rows",
         "<table:table-row table:number-rows-repeated='2'>" + TextCell("x", "table:number-columns-repeated='2'") +
             "<table:table-cell/>" + TextCell("y") + end,
         {"1,1 'x'", "1,2 'x'", "1,4 'y'", "2,1 'x'", "2,2 'x'", "2,4 'y'"}},
        {"numbers, truth values and formulas are kept once",
         "<table:table-row table:number-rows-repeated='3'>"
         "<table:table-cell office:value-type='float' office:value='1.5' table:number-columns-repeated='3'>"
         "<text:p>1,5</text:p></table:table-cell>"
         "<table:table-cell office:value-type='boolean' office:boolean-value='true'><text:p>TRUE</text:p>"
         "</table:table-cell>" +
             TextCell("result", "table:formula='of:=A1' table:number-columns-repeated='2'") + end,
         {"1,1 #1.5", "1,4 ?1", "1,5 'result' f"}},
        {"huge empty repeats cost nothing and keep the positions",
         "<table:table-row table:number-rows-repeated='1048000'>"
         "<table:table-cell table:number-columns-repeated='16384'/></table:table-row>" +
             row + "<table:table-cell table:number-columns-repeated='5' table:style-name='ce1'/>" + TextCell("y") + end,
         {"1048001,6 'y'"}},
        {"cells beyond the last row and column are dropped",
         "<table:table-row table:number-rows-repeated='1048574'/>" + row +
             "<table:table-cell table:number-columns-repeated='16383'/>" +
             TextCell("z", "table:number-columns-repeated='3'") + end +
             "<table:table-row table:number-rows-repeated='5'>" + TextCell("w") + end,
         {"1048575,16384 'z'", "1048576,1 'w'"}},
        {"paragraphs and line breaks are lines of a cell; counted spaces and tabs stay",
         row + TextCell("a<text:s text:c='2'/>b<text:tab/>c</text:p><text:p>d<text:line-break/>e") + end,
         {"1,1 'a  b\tc\nd\ne'"}},
        {"a cell without a value type shows its text; an empty text cell is none",
         row + "<table:table-cell><text:p>plain</text:p></table:table-cell>" +
             "<table:table-cell office:value-type='string'/>" + TextCell("") + end,
         {"1,1 'plain'"}},
        {"covered cells under a merged cell show nothing and take their columns",
         row + TextCell("m", "table:number-columns-spanned='3'") +
             "<table:covered-table-cell table:number-columns-repeated='2' office:value-type='string'>"
             "<text:p>hidden</text:p></table:covered-table-cell>" +
             TextCell("n") + end,
         {"1,1 'm'", "1,4 'n'"}},
        {"rows in header rows and row groups follow one another",
         "<table:table-header-rows>" + row + TextCell("head") + end + "</table:table-header-rows>" +
             "<table:table-row-group><table:table-rows>" + row + TextCell("body") + end +
             "</table:table-rows></table:table-row-group>",
         {"1,1 'head'", "2,1 'body'"}},
    };
    for (const auto& test : cases) {
        const WorkbookModel workbook = Read(Table(test.rows));
        ASSERT_EQ(workbook.sheets.size(), 1u) << test.name;
        EXPECT_EQ(Describe(workbook.sheets[0]), test.expected) << test.name;
    }
}

TEST(OdsReaderTest, SheetsKeepTheirNamesShapesAndComments) {
    const QByteArray chart = "<draw:frame><draw:object xlink:href='./Object 1'/></draw:frame>";
    // Table-level shapes hold a text box and an object frame; the one cell holds a comment, its
    // text and a shape anchored in the cell.
    const QByteArray first = Table(
        "<table:table-column table:number-columns-repeated='3'/>"
        "<table:shapes><draw:frame><draw:text-box><text:p>page box</text:p></draw:text-box></draw:frame>" +
            chart +
            "</table:shapes><table:table-row><table:table-cell office:value-type='string'>"
            "<office:annotation><dc:creator>Ann</dc:creator><dc:date>2024-01-01</dc:date><text:p>first remark</text:p>"
            "<text:p>second line</text:p></office:annotation><text:p>value</text:p>"
            "<draw:custom-shape><text:p>anchored</text:p><text:p>shape</text:p></draw:custom-shape>"
            "</table:table-cell></table:table-row>",
        "Prices");
    const WorkbookModel workbook =
        Read(first + Table({}, "Empty"),
             test_support::OdfFolderEntry("Object 1", "application/vnd.oasis.opendocument.chart"));

    ASSERT_EQ(workbook.sheets.size(), 2u);
    EXPECT_EQ(workbook.sheets[0].name, "Prices");
    EXPECT_EQ(workbook.sheets[1].name, "Empty");
    // The comment and the anchored shape stay out of the cell's text.
    EXPECT_EQ(Describe(workbook.sheets[0]), QStringList{"1,1 'value'"});
    const std::vector<SheetShape>& shapes = workbook.sheets[0].shapes;
    // Table-level shapes come first, then the anchored shape, then the comment.
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0].type, kSheetShapeTextBox);
    EXPECT_EQ(shapes[0].text, "page box");
    EXPECT_EQ(shapes[1].type, kSheetShapeChart);
    EXPECT_EQ(shapes[2].type, kSheetShapeAutoShape);
    // Shape paragraphs are joined by \r and comment paragraphs by \n.
    EXPECT_EQ(shapes[2].text, "anchored\rshape");
    EXPECT_EQ(shapes[3].type, kSheetShapeComment);
    EXPECT_EQ(shapes[3].text, "first remark\nsecond line");
}

TEST(OdsReaderTest, BadInputEndsInDocumentError) {
    const struct {
        const char* name;
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"a text", OdfPackage(test_support::kOdtMediaType, "text", "<text:p>a</text:p>").Build(),
         "not an OpenDocument spreadsheet"},
        {"text repeated past four million copies",
         OdfPackage(test_support::kOdsMediaType, "spreadsheet",
                    Table("<table:table-row table:number-rows-repeated='1048576'>" +
                          TextCell("x", "table:number-columns-repeated='5'") + "</table:table-row>"))
             .Build(),
         "repeats its cells too often"},
        {"damaged content", OdfPackage(test_support::kOdsMediaType, "spreadsheet", "<table:table>").Build(),
         "not valid XML"},
    };
    for (const auto& test : cases) {
        // The actual message is streamed on failure, so a wrong reason shows what was thrown.
        EXPECT_NE(DocumentErrorOf([&] { ReadOdsWorkbook(test.file); }).find(test.reason), std::string::npos)
            << test.name << ": " << DocumentErrorOf([&] { ReadOdsWorkbook(test.file); });
    }
}

// Checked by hand against the cells of content.xml: four text cells on the first sheet, seven
// and a formula on the second, nothing on the third.
TEST(OdsReaderTest, RealSampleGivesEverySheetItsCells) {
    QFile sample(QDir(LEXITALLY_FIXTURES_DIR "/samples/real/ods").filePath("poi__SampleSS.ods"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const WorkbookModel workbook = ReadOdsWorkbook(sample.readAll());

    ASSERT_EQ(workbook.sheets.size(), 3u);
    EXPECT_EQ(workbook.sheets[0].name, "First Sheet");
    EXPECT_EQ(Describe(workbook.sheets[0]), QStringList({"1,1 'Test spreadsheet'", "2,1 '2nd row'",
                                                         "2,2 '2nd row 2nd column'", "4,1 'This one is red'"}));
    // Only the count and the last kept cell are checked on the second sheet: row 7, column 4, a
    // formula whose value is 13.
    EXPECT_EQ(workbook.sheets[1].cells.size(), 11u);
    EXPECT_EQ(Describe(workbook.sheets[1]).last(), "7,4 #13 f");
    EXPECT_TRUE(workbook.sheets[2].cells.empty());
}
