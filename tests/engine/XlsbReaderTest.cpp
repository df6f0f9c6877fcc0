/*
 * Builds binary (.xlsb) workbooks part by part with OpcBuilder and checks that ReadXlsxWorkbook,
 * the same entry point used for XML workbooks, reads them. The encoders below write the binary
 * record format: variable-length type and size numbers, little-endian 32-bit values and UTF-16
 * strings. BinaryWorkbook ties a workbook part, one sheet, a shared-strings part and optional
 * comments together by relationships. The tests cover each cell record type, row ordering,
 * dangling string indexes, comments, damaged records and real sample files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "engine/DocumentError.h"
#include "engine/package/ZipArchive.h"
#include "engine/xlsx/XlsxReader.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"

using namespace engine;
using test_support::OpcBuilder;

namespace {

// Binary workbook records: type and size of 7 bits a byte, the high bit saying more follow.
QByteArray VariableNumber(quint32 value) {
    // Example: 635 has low bits 0x7B and leaves 4 after the shift, so it is written as 0xFB 0x04.
    // Values below 128 take one byte, and 0 still writes one byte because the loop runs at least
    // once.
    QByteArray bytes;
    do {
        const char low = static_cast<char>(value & 0x7F);
        value >>= 7;
        bytes += value ? static_cast<char>(low | 0x80) : low;
    } while (value);
    return bytes;
}

QByteArray Record(quint32 type, const QByteArray& data = {}) {
    return VariableNumber(type) + VariableNumber(static_cast<quint32>(data.size())) + data;
}

QByteArray U32(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The count is in UTF-16 code units, and each unit is written low byte first, so a character
// outside the BMP goes out as its two surrogates.
QByteArray WideString(const QString& text) {
    QByteArray bytes = U32(static_cast<quint32>(text.size()));
    for (QChar c : text) bytes += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
    return bytes;
}

// A leading zero flags byte, so no formatting runs or phonetic data follow the text.
QByteArray RichString(const QString& text) { return QByteArray(1, '\0') + WideString(text); }
// The column, then a zero 32-bit style and flags field.
QByteArray CellHeader(quint32 column) { return U32(column) + U32(0); }
// Record type 0 is the row header. Its first field sets the zero-based row for the cell records
// after it, and the 21 zero bytes fill its remaining fields.
QByteArray Row(quint32 row) { return Record(0, U32(row) + QByteArray(21, '\0')); }

constexpr quint32 kBundleSheet = 156, kSstItem = 19, kBeginComment = 635, kCommentText = 637;

// A binary workbook with one worksheet "Data" of the given records, the shared strings, and
// comments when there are any.
QByteArray BinaryWorkbook(const QByteArray& sheetRecords, const QStringList& sharedStrings = {},
                          const QStringList& comments = {}) {
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "xl/workbook.bin");
    // Two 32-bit fields, then relationship id rId1, which leads to the sheet part, then the sheet
    // name "Data".
    builder.AddPart("xl/workbook.bin", Record(kBundleSheet, U32(0) + U32(1) + WideString("rId1") + WideString("Data")));
    builder.AddPart("xl/worksheets/sheet1.bin", sheetRecords)
        .Relate("xl/workbook.bin", "rId1", "worksheet", "worksheets/sheet1.bin");
    QByteArray strings;
    for (const QString& text : sharedStrings) strings += Record(kSstItem, RichString(text));
    // The shared-strings part is added even when the list is empty, so every workbook built here
    // has one.
    builder.AddPart("xl/sharedStrings.bin", strings)
        .Relate("xl/workbook.bin", "rId2", "sharedStrings", "sharedStrings.bin");
    if (!comments.isEmpty()) {
        QByteArray records;
        for (const QString& text : comments)
            records += Record(kBeginComment, QByteArray(36, '\0')) + Record(kCommentText, RichString(text));
        builder.AddPart("xl/comments1.bin", records)
            .Relate("xl/worksheets/sheet1.bin", "rId1", "comments", "../comments1.bin");
    }
    return builder.Build();
}

WorkbookModel ReadSample(const char* file) {
    return ReadXlsxWorkbook(
        OpcPackage(ZipArchive::FromFile(LEXITALLY_FIXTURES_DIR "/samples/real/xlsb/" + QString(file))));
}

}  // namespace

TEST(XlsbReaderTest, ReadsEveryKindOfCellRecord) {
    const struct {
        quint32 type;
        QByteArray value;
        CellKind kind;
        bool hasFormula;
        QString text;
        double number;
    } cases[] = {
        {7, U32(1), CellKind::String, false, "second", 0},                // shared string
        {6, WideString("inline"), CellKind::String, false, "inline", 0},  // string of its own
        {8, WideString("result") + QByteArray(6, '\0'), CellKind::String, true, "result", 0},
        {5, QByteArray::fromHex("000000000000f83f"), CellKind::Number, false, {}, 1.5},
        {9, QByteArray::fromHex("0000000000000440") + QByteArray(6, '\0'), CellKind::Number, true, {}, 2.5},
        {2, U32((7u << 2) | 0x02), CellKind::Number, false, {}, 7},  // RK integer
        {4, QByteArray(1, '\1'), CellKind::Boolean, false, {}, 1},
        {3, QByteArray(1, '\x07'), CellKind::Error, false, "#DIV/0!", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const WorkbookModel workbook =
            ReadXlsxWorkbook(BinaryWorkbook(Row(4) + Record(c.type, CellHeader(2) + c.value), {"first", "second"}));
        ASSERT_EQ(workbook.sheets.size(), 1u);
        EXPECT_EQ(workbook.sheets[0].name, "Data");
        ASSERT_EQ(workbook.sheets[0].cells.size(), 1u);
        const Cell& cell = workbook.sheets[0].cells[0];
        EXPECT_EQ(cell.row, 5);
        EXPECT_EQ(cell.column, 3);
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.hasFormula, c.hasFormula);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_DOUBLE_EQ(cell.number, c.number);
    }
}

// The row 1 records come first in the stream, yet the row 0 cell is first in the result. Index 9
// has no shared string, so that cell is dropped and two cells remain. The comments keep their
// embedded newline.
TEST(XlsbReaderTest, KeepsRowOrderAndCommentsAndPassesOverDanglingStrings) {
    const QByteArray records = Row(1) + Record(7, CellHeader(1) + U32(0)) + Row(0) + Record(7, CellHeader(0) + U32(9)) +
                               Record(6, CellHeader(1) + WideString("a"));
    const WorkbookModel workbook = ReadXlsxWorkbook(BinaryWorkbook(records, {"b"}, {"Ann:\nnote one", "two"}));
    const std::vector<Cell>& cells = workbook.sheets[0].cells;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "a");
    EXPECT_EQ(cells[1].text, "b");
    const std::vector<SheetShape>& shapes = workbook.sheets[0].shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].type, kSheetShapeComment);
    EXPECT_EQ(shapes[0].text, "Ann:\nnote one");
    EXPECT_EQ(shapes[1].text, "two");
}

TEST(XlsbReaderTest, ReportsDamagedRecordsAsDamage) {
    // Record(6, CellHeader(0)) is a type byte, size 8 and 8 data bytes, so left(3) keeps only one
    // data byte. The second case declares 1000 characters where 2 bytes follow. The third replaces
    // the type byte with five bytes that all set the high bit.
    const QByteArray cases[] = {
        Record(6, CellHeader(0)).left(3),                                               // record cut short
        Record(6, CellHeader(0) + U32(1000) + "ab"),                                    // string past its record
        Record(7, CellHeader(0)).replace(0, 1, QByteArray("\x87\x80\x80\x80\x80", 5)),  // endless size
    };
    for (const QByteArray& records : cases) {
        const std::string error = test_support::DocumentErrorOf([&] { ReadXlsxWorkbook(BinaryWorkbook(records)); });
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
}

// The samples' text as the records hold it (decoded by hand from the parts).
TEST(XlsbReaderTest, ReadsTheRealSamples) {
    // The first sheet of the simple sample holds one text cell; the comments sample checks cell
    // texts in row order and the first comment's text with its trailing newline.
    const WorkbookModel simple = ReadSample("poi__Simple.xlsb");
    ASSERT_EQ(simple.sheets.size(), 3u);
    EXPECT_EQ(simple.sheets[2].name, "Sheet3");
    ASSERT_EQ(simple.sheets[0].cells.size(), 1u);
    EXPECT_EQ(simple.sheets[0].cells[0].text,
              "This is an example spreadsheet created with Microsoft Excel 2007 Beta 2.");

    const WorkbookModel comments = ReadSample("poi__comments.xlsb");
    ASSERT_EQ(comments.sheets.size(), 3u);
    QStringList texts;
    for (const Cell& cell : comments.sheets[0].cells) texts << cell.text;
    EXPECT_EQ(texts, QStringList({"row1", "row3", "row3", "row4"}));
    ASSERT_EQ(comments.sheets[0].shapes.size(), 4u);
    EXPECT_EQ(comments.sheets[0].shapes[0].text, "comment top row1 (index0)\n");
}
