/*
 * Builds XML workbook packages with OpcBuilder and checks the sheets, cells and shapes that
 * ReadXlsxWorkbook returns. WorkbookPackage writes the workbook part, one worksheet part per body
 * and optional shared strings with their relationships. It returns the builder, so a test can add
 * drawing or comment parts before calling Build. ReadDrawing, Anchored and TextShape wrap
 * DrawingML fragments into such a package. The tests cover cell types and ordering, sparse huge
 * ranges, sheet selection, drawing shapes before comments, nesting limits, error messages for
 * broken packages, and counts from real samples.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "engine/DocumentError.h"
#include "engine/drawingml/OfficeShapeTypes.h"
#include "engine/package/ZipArchive.h"
#include "engine/xlsx/XlsxReader.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"

using namespace engine;
using test_support::OpcBuilder;

namespace {

const QByteArray kMain =
    "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
const QByteArray kDrawingNamespaces =
    "xmlns:xdr='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing' "
    "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
    "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'";

QByteArray WorksheetXml(const QByteArray& body) { return "<worksheet " + kMain + ">" + body + "</worksheet>"; }

// A workbook with one worksheet per body, named Sheet1, Sheet2, ... in this order.
OpcBuilder WorkbookPackage(const std::vector<QByteArray>& sheetBodies, const QByteArray& sharedStrings = {}) {
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "xl/workbook.xml");
    QByteArray sheets;
    // Sheet i gets name, sheetId and relationship id i + 1, so with two bodies rId1 leads to
    // sheet1.xml and rId2 to sheet2.xml.
    for (size_t i = 0; i < sheetBodies.size(); ++i) {
        const QString number = QString::number(i + 1);
        sheets += "<sheet name='Sheet" + number.toUtf8() + "' sheetId='" + number.toUtf8() + "' r:id='rId" +
                  number.toUtf8() + "'/>";
        builder.AddPart("xl/worksheets/sheet" + number + ".xml", WorksheetXml(sheetBodies[i]))
            .Relate("xl/workbook.xml", "rId" + number, "worksheet", "worksheets/sheet" + number + ".xml");
    }
    builder.AddPart("xl/workbook.xml", "<workbook " + kMain + "><sheets>" + sheets + "</sheets></workbook>");
    if (!sharedStrings.isEmpty()) {
        // The shared-strings target is absolute, while the sheet targets are relative to xl/, so
        // both forms of target must resolve.
        builder.AddPart("xl/sharedStrings.xml", "<sst " + kMain + ">" + sharedStrings + "</sst>")
            .Relate("xl/workbook.xml", "rIdS", "sharedStrings", "/xl/sharedStrings.xml");
    }
    return builder;
}

// One sheet whose drawing part holds the given anchors.
WorkbookModel ReadDrawing(const QByteArray& anchors) {
    // The drawing relationship goes from the sheet part, not from the workbook, so the reader must
    // follow the sheet's own relationships to find it.
    OpcBuilder builder = WorkbookPackage({"<sheetData/><drawing r:id='rD'/>"});
    builder.AddPart("xl/drawings/drawing1.xml", "<xdr:wsDr " + kDrawingNamespaces + ">" + anchors + "</xdr:wsDr>")
        .Relate("xl/worksheets/sheet1.xml", "rD", "drawing", "../drawings/drawing1.xml");
    return ReadXlsxWorkbook(builder.Build());
}

QByteArray Anchored(const QByteArray& shape) {
    // The anchors' from and to are left empty, because only the shape's kind and text are checked.
    return "<xdr:twoCellAnchor><xdr:from/><xdr:to/>" + shape + "<xdr:clientData/></xdr:twoCellAnchor>";
}

QByteArray TextShape(const QByteArray& paragraphs, bool textBox = false) {
    // txBox='1' is what makes a text box; without it the shape is expected to come out as an
    // autoshape.
    return "<xdr:sp><xdr:nvSpPr><xdr:cNvPr id='2' name='S'/><xdr:cNvSpPr" + QByteArray(textBox ? " txBox='1'" : "") +
           "/></xdr:nvSpPr><xdr:spPr/><xdr:txBody><a:bodyPr/>" + paragraphs + "</xdr:txBody></xdr:sp>";
}

std::string ErrorOf(const QByteArray& package) {
    return test_support::DocumentErrorOf([&] { ReadXlsxWorkbook(package); });
}

struct ExpectedCell {
    int row;
    int column;
    CellKind kind;
    bool hasFormula;
    QString text;
    double number;
};

}  // namespace

TEST(XlsxReaderTest, ReadsCellsOfEveryTypeInRowOrder) {
    // In string 1 the runs are joined and the phonetic rPh text is left out. String 2 uses _xHHHH_
    // escapes: _x000D__x000A_ gives CR LF, and _x005F_ is an escaped underscore, so
    // "_x005F_x0041_" stays as the literal text "_x0041_".
    const QByteArray strings =
        "<si><t>plain</t></si>"
        "<si><r><t>rich </t></r><r><rPr><b/></rPr><t>runs</t></r><rPh sb='0' eb='1'><t>ふりがな</t></rPh></si>"
        "<si><t>line_x000D__x000A_break _x005F_x0041_</t></si>";
    // Row 3 lists B before A and comes before row 1, and the result is sorted. The last row has no
    // r, so it follows the row before it (r='1') as row 2, and its cells without r take columns 1
    // and 2; the empty shared formula still sets hasFormula. G1 holds only a style and H1 index 99
    // matches no string, so neither becomes a cell. The date 1900-01-01T12:00:00 is expected as
    // 2.5, the same as counting days from 1899-12-30 plus half a day for noon.
    const QByteArray sheet =
        "<sheetData>"
        "<row r='3'><c r='B3' t='s'><v>1</v></c><c r='A3' t='inlineStr'><is><t>inline</t></is></c></row>"
        "<row r='1'><c r='A1' t='s'><v>0</v></c><c r='B1' t='str'><f>A1&amp;\"x\"</f><v>plainx</v></c>"
        "<c r='C1' t='b'><v>1</v></c><c r='D1' t='e'><v>#N/A</v></c><c r='E1'><v>2.5</v></c>"
        "<c r='F1' t='d'><v>1900-01-01T12:00:00</v></c><c r='G1' s='3'/><c r='H1' t='s'><v>99</v></c></row>"
        "<row><c t='s'><v>2</v></c><c><f t='shared' si='0'/><v>7</v></c></row>"
        "</sheetData>";
    const WorkbookModel workbook = ReadXlsxWorkbook(WorkbookPackage({sheet}, strings).Build());
    ASSERT_EQ(workbook.sheets.size(), 1u);
    EXPECT_EQ(workbook.sheets[0].name, "Sheet1");
    // Boolean and error cells keep empty text; the #N/A in D1 is not copied into text.
    const ExpectedCell expected[] = {
        {1, 1, CellKind::String, false, "plain", 0},
        {1, 2, CellKind::String, true, "plainx", 0},
        {1, 3, CellKind::Boolean, false, "", 1},
        {1, 4, CellKind::Error, false, "", 0},
        {1, 5, CellKind::Number, false, "", 2.5},
        {1, 6, CellKind::Number, false, "", 2.5},
        {2, 1, CellKind::String, false, "line\r\nbreak _x0041_", 0},
        {2, 2, CellKind::Number, true, "", 7},
        {3, 1, CellKind::String, false, "inline", 0},
        {3, 2, CellKind::String, false, "rich runs", 0},
    };
    const std::vector<Cell>& cells = workbook.sheets[0].cells;
    ASSERT_EQ(cells.size(), std::size(expected));
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].row, expected[i].row);
        EXPECT_EQ(cells[i].column, expected[i].column);
        EXPECT_EQ(cells[i].kind, expected[i].kind);
        EXPECT_EQ(cells[i].hasFormula, expected[i].hasFormula);
        EXPECT_EQ(cells[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(cells[i].number, expected[i].number);
    }
}

// XFD1048576 is the largest cell address, column 16384 and row 1048576. Only the two cells present
// are stored, not the range between them.
TEST(XlsxReaderTest, StoresOnlyThePresentCellsOfAHugeUsedRange) {
    const QByteArray sheet =
        "<sheetData><row r='1'><c r='A1' t='inlineStr'><is><t>first</t></is></c></row>"
        "<row r='1048576'><c r='XFD1048576' t='inlineStr'><is><t>last</t></is></c></row>"
        "</sheetData>";
    const WorkbookModel workbook = ReadXlsxWorkbook(WorkbookPackage({sheet}).Build());
    const std::vector<Cell>& cells = workbook.sheets.at(0).cells;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].row, 1048576);
    EXPECT_EQ(cells[1].column, 16384);
    EXPECT_EQ(cells[1].text, "last");
}

// Order comes from the sheets list, not from relationship ids or part names: Zeta (rId2) comes
// before Alpha (rId1). Chart leads to a chartsheet, and Gone's rId9 has no relationship; both are
// left out with no error.
TEST(XlsxReaderTest, KeepsWorkbookOrderAndSkipsSheetsThatAreNotWorksheets) {
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "xl/workbook.xml")
        .AddPart("xl/workbook.xml", "<workbook " + kMain +
                                        "><sheets><sheet name='Zeta' r:id='rId2'/>"
                                        "<sheet name='Chart' r:id='rId3'/><sheet name='Alpha' r:id='rId1'/>"
                                        "<sheet name='Gone' r:id='rId9'/></sheets></workbook>")
        .AddPart("xl/worksheets/sheet1.xml", WorksheetXml("<sheetData/>"))
        .AddPart("xl/worksheets/sheet2.xml", WorksheetXml("<sheetData/>"))
        .AddPart("xl/chartsheets/sheet1.xml", "<chartsheet/>")
        .Relate("xl/workbook.xml", "rId1", "worksheet", "worksheets/sheet1.xml")
        .Relate("xl/workbook.xml", "rId2", "worksheet", "worksheets/sheet2.xml")
        .Relate("xl/workbook.xml", "rId3", "chartsheet", "chartsheets/sheet1.xml");
    const WorkbookModel workbook = ReadXlsxWorkbook(builder.Build());
    ASSERT_EQ(workbook.sheets.size(), 2u);
    EXPECT_EQ(workbook.sheets[0].name, "Zeta");
    EXPECT_EQ(workbook.sheets[1].name, "Alpha");
}

TEST(XlsxReaderTest, ReadsDrawingShapesThenComments) {
    // In the second shape a:br becomes \v and paragraphs are joined by \r, so the empty middle
    // paragraph gives "one\vtwo\r\r3", with the field's text kept. In the first AlternateContent
    // the a14 Choice is taken; in the second, zz9 is not understood, so the Fallback is used. The
    // hidden shape with an a14:compatExt spid is a form control, and its caption is not kept as
    // text.
    const QByteArray anchors =
        Anchored(TextShape("<a:p><a:r><a:t>Box</a:t></a:r></a:p>", true)) +
        Anchored(TextShape("<a:p><a:r><a:t>one</a:t></a:r><a:br/><a:r><a:t>two</a:t></a:r></a:p><a:p/>"
                           "<a:p><a:fld type='slidenum'><a:t>3</a:t></a:fld></a:p>")) +
        Anchored("<xdr:grpSp><xdr:nvGrpSpPr/><xdr:grpSpPr/>" + TextShape("<a:p><a:r><a:t>grouped</a:t></a:r></a:p>") +
                 "<xdr:pic/></xdr:grpSp>") +
        Anchored(
            "<xdr:graphicFrame><a:graphic><a:graphicData "
            "uri='http://schemas.openxmlformats.org/drawingml/2006/chart'/></a:graphic></xdr:graphicFrame>") +
        "<mc:AlternateContent><mc:Choice Requires='a14'>" +
        Anchored(TextShape("<a:p><a:r><a:t>new</a:t></a:r></a:p>")) + "</mc:Choice><mc:Fallback>" +
        Anchored(TextShape("<a:p><a:r><a:t>old</a:t></a:r></a:p>")) +
        "</mc:Fallback></mc:AlternateContent>"
        "<mc:AlternateContent><mc:Choice Requires='zz9'>" +
        Anchored("<xdr:pic/>") + "</mc:Choice><mc:Fallback>" +
        Anchored(TextShape("<a:p><a:r><a:t>fallback</a:t></a:r></a:p>")) + "</mc:Fallback></mc:AlternateContent>" +
        Anchored(
            "<xdr:sp><xdr:nvSpPr><xdr:cNvPr id='1025' name='Button 1' hidden='1'><a:extLst><a:ext uri='{6}'>"
            "<a14:compatExt xmlns:a14='urn:a14' spid='_x0000_s1025'/></a:ext></a:extLst></xdr:cNvPr>"
            "</xdr:nvSpPr><xdr:txBody><a:p><a:r><a:t>Button 1</a:t></a:r></a:p></xdr:txBody></xdr:sp>");
    OpcBuilder builder = WorkbookPackage({"<sheetData/><drawing r:id='rD'/>"});
    builder.AddPart("xl/drawings/drawing1.xml", "<xdr:wsDr " + kDrawingNamespaces + ">" + anchors + "</xdr:wsDr>")
        .Relate("xl/worksheets/sheet1.xml", "rD", "drawing", "../drawings/drawing1.xml")
        .AddPart("xl/comments1.xml", "<comments " + kMain +
                                         "><authors><author>Ann</author></authors><commentList>"
                                         "<comment ref='A1' authorId='0'><text><r><rPr><b/></rPr><t>Ann:</t></r>"
                                         "<r><t xml:space='preserve'>\nCheck this</t></r></text></comment>"
                                         "<comment ref='B2' authorId='0'><text><t>Second</t></text></comment>"
                                         "</commentList></comments>")
        .Relate("xl/worksheets/sheet1.xml", "rC", "comments", "../comments1.xml");
    // at(0) throws if no sheet was read, instead of reading past an empty vector.
    const std::vector<SheetShape> shapes = ReadXlsxWorkbook(builder.Build()).sheets.at(0).shapes;

    ASSERT_EQ(shapes.size(), 9u);
    EXPECT_EQ(shapes[0].type, kSheetShapeTextBox);
    EXPECT_EQ(shapes[0].text, "Box");
    EXPECT_EQ(shapes[1].type, kSheetShapeAutoShape);
    EXPECT_EQ(shapes[1].text, "one\vtwo\r\r3");
    EXPECT_EQ(shapes[2].type, kSheetShapeGroup);
    ASSERT_EQ(shapes[2].groupItems.size(), 2u);
    EXPECT_EQ(shapes[2].groupItems[0].text, "grouped");
    EXPECT_EQ(shapes[2].groupItems[1].type, kSheetShapePicture);
    EXPECT_EQ(shapes[3].type, kSheetShapeChart);
    EXPECT_EQ(shapes[4].text, "new");
    EXPECT_EQ(shapes[5].text, "fallback");
    EXPECT_EQ(shapes[6].type, drawingml::kOfficeShapeFormControl);  // a form control's caption is no text
    EXPECT_EQ(shapes[6].text, "");
    EXPECT_EQ(shapes[7].type, kSheetShapeComment);
    EXPECT_EQ(shapes[7].text, "Ann:\nCheck this");
    EXPECT_EQ(shapes[8].text, "Second");
}

// Ten nested groups are read in full down to the inner text. A thousand levels must end in a
// DocumentError. So must 100000 unclosed AlternateContent and Fallback pairs, though the test only
// checks the error type.
TEST(XlsxReaderTest, GroupsNestedTooDeeplyAreAnError) {
    const QByteArray open = "<xdr:grpSp><xdr:nvGrpSpPr/>";
    const QByteArray inner = TextShape("<a:p><a:r><a:t>in</a:t></a:r></a:p>");
    const WorkbookModel nested =
        ReadDrawing(Anchored(open.repeated(10) + inner + QByteArray("</xdr:grpSp>").repeated(10)));
    const SheetShape* innermost = &nested.sheets.at(0).shapes.at(0);
    // Follows the first item of each group down to the shape at the bottom.
    while (!innermost->groupItems.empty()) {
        innermost = &innermost->groupItems[0];
    }
    EXPECT_EQ(innermost->text, "in");
    const QByteArray deep = open.repeated(1000) + QByteArray("</xdr:grpSp>").repeated(1000);
    EXPECT_THROW(ReadDrawing(Anchored(deep)), DocumentError);
    const QByteArray alternates = QByteArray("<mc:AlternateContent><mc:Fallback>").repeated(100000);
    EXPECT_THROW(ReadDrawing(alternates), DocumentError);
}

TEST(XlsxReaderTest, BrokenPackagesAreDocumentErrors) {
    // "sheet missing" adds a second workbook.xml whose rId1 leads to worksheets/none.xml, which is
    // not in the package. "not a workbook" has a main part that is a document. "no main part" has
    // no officeDocument relationship. The shared strings hold an unclosed si. The last case starts
    // with the ZIP local header signature but is not a ZIP.
    const struct {
        const char* label;
        QByteArray package;
        const char* expected;
    } cases[] = {
        {"sheet not xml", WorkbookPackage({"<sheetData><row>"}).Build(), "not valid XML"},
        {"sheet missing",
         WorkbookPackage({})
             .AddPart("xl/workbook.xml", "<workbook " + kMain +
                                             "><sheets><sheet name='A' r:id='rId1'/>"
                                             "</sheets></workbook>")
             .Relate("xl/workbook.xml", "rId1", "worksheet", "worksheets/none.xml")
             .Build(),
         "missing"},
        {"not a workbook",
         OpcBuilder()
             .Relate("", "rId1", "officeDocument", "word/document.xml")
             .AddPart("word/document.xml", "<document/>")
             .Build(),
         "unexpected content"},
        {"no main part", OpcBuilder().AddPart("xl/workbook.xml", "<workbook/>").Build(), "no workbook"},
        {"shared strings binary", WorkbookPackage({"<sheetData/>"}, "<si>").Build(), "not valid XML"},
        {"not a zip", "PK\x03\x04garbage", "damaged"},
    };
    for (const auto& test : cases) {
        // ErrorOf runs a second time only to print the actual message when the expected text is
        // absent.
        EXPECT_NE(ErrorOf(test.package).find(test.expected), std::string::npos)
            << test.label << ": " << ErrorOf(test.package);
    }
}

// Counts taken from the samples' sheet XML by an independent scan.
TEST(XlsxReaderTest, ReadsTheRealSamples) {
    // Per file: the number of sheets, the first sheet's name, and the totals across all sheets of
    // cells, string cells and cells with a formula.
    const struct {
        const char* file;
        size_t sheets;
        const char* firstSheet;
        size_t cells;
        size_t stringCells;
        size_t formulaCells;
    } samples[] = {
        {"Open-XML-SDK__Pivot3.xlsx", 3, "Sheet1", 1169, 79, 1166},
        {"poi__50299.xlsx", 16, "Sheet1", 205, 205, 0},
        {"poi__FormulaEvalTestData_Copy.xlsx", 4, "EverythingTests", 4177, 1596, 1295},
        {"poi__NumberFormatApproxTests.xlsx", 2, "Flags", 1007, 759, 249},
        {"tika__testEXCEL_embeded.xlsx", 2, "Sheet1", 29, 26, 2},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        const QString path = QDir(LEXITALLY_FIXTURES_DIR "/samples/real/xlsx").filePath(sample.file);
        const WorkbookModel workbook = ReadXlsxWorkbook(OpcPackage(ZipArchive::FromFile(path)));
        ASSERT_EQ(workbook.sheets.size(), sample.sheets);
        EXPECT_EQ(workbook.sheets[0].name, sample.firstSheet);
        size_t cells = 0, strings = 0, formulas = 0;
        for (const Worksheet& sheet : workbook.sheets) {
            cells += sheet.cells.size();
            for (const Cell& cell : sheet.cells) {
                strings += cell.kind == CellKind::String;
                formulas += cell.hasFormula;
            }
        }
        EXPECT_EQ(cells, sample.cells);
        EXPECT_EQ(strings, sample.stringCells);
        EXPECT_EQ(formulas, sample.formulaCells);
    }
    const auto read = [](const char* file) {
        return ReadXlsxWorkbook(
            OpcPackage(ZipArchive::FromFile(LEXITALLY_FIXTURES_DIR "/samples/real/xlsx/" + QString(file))));
    };
    // Beyond the counts, a shape's Japanese text, a comment with its author prefix and newline,
    // and the first cell of a third sample are checked.
    const WorkbookModel shapes = read("poi__50299.xlsx");
    ASSERT_FALSE(shapes.sheets[0].shapes.empty());
    EXPECT_EQ(shapes.sheets[0].shapes[0].text, QString::fromUtf8("図形１"));
    const WorkbookModel comments = read("poi__FormulaEvalTestData_Copy.xlsx");
    ASSERT_EQ(comments.sheets[0].shapes.size(), 1u);
    EXPECT_EQ(comments.sheets[0].shapes[0].type, kSheetShapeComment);
    EXPECT_TRUE(comments.sheets[0].shapes[0].text.startsWith("Amol:\nDollar impl"));
    const WorkbookModel text = read("tika__testEXCEL_embeded.xlsx");
    EXPECT_EQ(text.sheets[0].cells[0].text, "The quick brown fox jumps over the lazy dog");
}
