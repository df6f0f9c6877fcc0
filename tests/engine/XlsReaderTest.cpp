/*
 * Builds BIFF workbooks in memory with the support builders, wraps them in a compound file and
 * checks what ReadXlsWorkbook makes of them. Each test writes records with BiffRecords, lays them
 * out as global and sheet substreams with WorkbookBuilder and reads them back through Read, so a
 * change to how the builders lay out records reaches every test here. The tests cover each kind of
 * cell record and the sorting of cells by row and column, text boxes, charts and comments built
 * from OBJ, TXO and NOTE records, which sheets are kept, Excel 5.0/95 strings in a code page, and
 * the error message for each unsupported or damaged file. The last test reads the sample files
 * and, when the xls2csv tool is installed, compares their strings with its output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/xls/XlsReader.h"
#include "support/BiffBuilder.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"

using engine::CellKind;
using engine::CompoundFile;
using engine::DocumentError;
using engine::ReadXlsWorkbook;
using engine::WorkbookModel;
using test_support::BiffRecords;
using test_support::WorkbookBuilder;

using test_support::DocumentErrorOf;

namespace {

// BIFF record type numbers that the tests write; each name is the record the reader is expected to
// treat that way, e.g. kLabelSst for a cell that holds an index into the shared strings.
constexpr quint16 kFormula = 0x0006, kNote = 0x001C, kFilePass = 0x002F, kObj = 0x005D, kMulRk = 0x00BD, kSst = 0x00FC,
                  kLabelSst = 0x00FD, kTxo = 0x01B6, kNumber = 0x0203, kLabel = 0x0204, kBoolErr = 0x0205,
                  kString = 0x0207, kRk = 0x027E, kBof = 0x0809, kEof = 0x000A, kRString = 0x00D6;

// Takes the same path as a real .xls file: the built bytes are parsed as a compound file first,
// and only then is the workbook stream read.
WorkbookModel Read(const WorkbookBuilder& builder) { return ReadXlsWorkbook(CompoundFile(builder.Build())); }

// Shared strings "Hello", then "World!" split across a CONTINUE record where its characters
// change from 8-bit to 16-bit, then "Zürich" in 16-bit.
std::vector<QByteArray> SharedStringParts() {
    const QByteArray world = BiffRecords::UnicodeString("World!");
    // The SST header gives 3 strings in total and 3 unique ones. left(6) keeps the head of
    // "World!" and its first three 8-bit characters. The CONTINUE part then begins with the option
    // byte 0x01, so the reader must take the rest as 16-bit. mid(3) drops the length and option
    // bytes of the separately built "ld!", leaving only its characters.
    return {BiffRecords::U32(3) + BiffRecords::U32(3) + BiffRecords::UnicodeString("Hello") + world.left(6),
            QByteArray(1, '\x01') + BiffRecords::UnicodeString("ld!", true).mid(3) +
                BiffRecords::UnicodeString(QString::fromUtf8("Zürich"), true)};
}

}  // namespace

// CellHeader takes a zero-based row and column, while Cell holds them one-based, so CellHeader(2,
// 0) comes out as row 3, column 1. The records are written out of order, and the checks expect
// them sorted by row, then by column.
TEST(XlsReader, CellsOfEveryKindInRowOrder) {
    // These zeros are the option flags, a 32-bit field and a formula length of zero, so no formula
    // tokens follow the 8-byte result. A result whose last two bytes are 0xFFFF is not a double,
    // and its first byte picks the kind: 0 gives a string whose text comes from the STRING record
    // that follows, and 1 gives a boolean.
    const QByteArray formulaFlags = BiffRecords::U16(0) + BiffRecords::U32(0) + BiffRecords::U16(0);
    BiffRecords cells;
    // Worked values: the RK (12345 << 2) | 0x03 sets both the integer flag and the divide-by-100
    // flag, so dropping the two flag bits and dividing gives 123.45. The MULRK holds row 1, first
    // column 2, two entries of a 16-bit format index and an RK, and then last column 3. Its second
    // RK has no flags, so its 32 bits are the top of a double. BOOLERR holds the value, then an
    // error flag: 1,0 is boolean true, and 7,1 is the error shown as "#DIV/0!". The STRING record
    // is split, and its CONTINUE part restarts with option byte 0. Index 99 lies past the three
    // shared strings, so that cell is dropped, and 13 cells remain out of 14 values.
    cells.Add(kNumber, BiffRecords::CellHeader(2, 0) + BiffRecords::F64(2.5))
        .Add(kLabelSst, BiffRecords::CellHeader(0, 2) + BiffRecords::U32(1))
        .Add(kLabelSst, BiffRecords::CellHeader(0, 0) + BiffRecords::U32(0))
        .Add(kLabelSst, BiffRecords::CellHeader(0, 1) + BiffRecords::U32(2))
        .Add(kLabelSst, BiffRecords::CellHeader(0, 3) + BiffRecords::U32(99))  // dangling: no value
        .Add(kLabel, BiffRecords::CellHeader(1, 0) + BiffRecords::UnicodeString("typed"))
        .Add(kRk, BiffRecords::CellHeader(1, 1) + BiffRecords::U32((12345 << 2) | 0x03))  // integer / 100
        .Add(kMulRk, BiffRecords::CellHeader(1, 2).left(4) + BiffRecords::U16(0) + BiffRecords::U32((7 << 2) | 0x02) +
                         BiffRecords::U16(0) + BiffRecords::U32(0x3FF00000) + BiffRecords::U16(3))
        .Add(kBoolErr, BiffRecords::CellHeader(3, 0) + QByteArray("\x01\x00", 2))
        .Add(kBoolErr, BiffRecords::CellHeader(3, 1) + QByteArray("\x07\x01", 2))
        .Add(kFormula, BiffRecords::CellHeader(4, 0) + BiffRecords::F64(42) + formulaFlags)
        .Add(kFormula, BiffRecords::CellHeader(4, 1) + QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + formulaFlags)
        .AddContinued(kString, {BiffRecords::UnicodeString("computed text").left(8),
                                QByteArray(1, '\0') + BiffRecords::UnicodeString("computed text").mid(8)})
        .Add(kFormula,
             BiffRecords::CellHeader(4, 2) + QByteArray("\x01\x00\x01\x00\x00\x00\xFF\xFF", 8) + formulaFlags);
    // Only a reader that joins the SST's CONTINUE part finds indexes 1 and 2, so the cells at
    // columns 2 and 3 of row 1 depend on it.
    const WorkbookModel model = Read(WorkbookBuilder().GlobalContinued(kSst, SharedStringParts()).Sheet("Data", cells));

    ASSERT_EQ(model.sheets.size(), 1u);
    const std::vector<engine::Cell>& c = model.sheets[0].cells;
    ASSERT_EQ(c.size(), 13u);
    // Packs the fields most checks compare, so one EXPECT covers position, kind and the formula
    // flag together.
    const auto at = [&](size_t i) { return std::tuple(c[i].row, c[i].column, c[i].kind, c[i].hasFormula); };
    EXPECT_EQ(at(0), std::tuple(1, 1, CellKind::String, false));
    EXPECT_EQ(c[0].text, "Hello");
    // Column 2 holds index 2, the string written in 16-bit characters after the CONTINUE break.
    EXPECT_EQ(c[1].text, QString::fromUtf8("Zürich"));
    EXPECT_EQ(c[2].text, "World!");
    EXPECT_EQ(c[3].text, "typed");
    EXPECT_EQ(at(4), std::tuple(2, 2, CellKind::Number, false));
    EXPECT_DOUBLE_EQ(c[4].number, 123.45);
    EXPECT_EQ(at(5), std::tuple(2, 3, CellKind::Number, false));
    EXPECT_DOUBLE_EQ(c[5].number, 7);
    EXPECT_EQ(at(6), std::tuple(2, 4, CellKind::Number, false));
    EXPECT_DOUBLE_EQ(c[6].number, 1.0);  // the top 30 bits of the double 1.0
    EXPECT_EQ(at(7), std::tuple(3, 1, CellKind::Number, false));
    EXPECT_EQ(at(8), std::tuple(4, 1, CellKind::Boolean, false));
    // A boolean cell keeps its value in number, not in text.
    EXPECT_EQ(c[8].number, 1);
    EXPECT_EQ(at(9), std::tuple(4, 2, CellKind::Error, false));
    EXPECT_EQ(c[9].text, "#DIV/0!");
    // The formula with result 42 is a Number with hasFormula set; the string and boolean results
    // follow in columns 2 and 3.
    EXPECT_EQ(at(10), std::tuple(5, 1, CellKind::Number, true));
    EXPECT_EQ(at(11), std::tuple(5, 2, CellKind::String, true));
    EXPECT_EQ(c[11].text, "computed text");
    EXPECT_EQ(at(12), std::tuple(5, 3, CellKind::Boolean, true));
}

// Shapes follow object order, and comments are added after them: the comment object is written
// first, yet it is last in the list. The group object of kind 0x00 gives no shape. The chart
// object's embedded BOF..EOF substream is skipped as a whole, so the LABEL inside it does not
// become a cell of the sheet.
TEST(XlsReader, TextBoxesAndCommentsComeFromTheirTextObjects) {
    BiffRecords sheet;
    // The TXO lengths count characters: 6 for "A note" and 8 for "Box text". Each CONTINUE text
    // part starts with an option byte, 0 for 8-bit and 1 for the 16-bit "text", and the 16 zero
    // bytes that follow are the formatting runs. The NOTE record after the chart ties cell A1 to
    // the comment.
    sheet.Add(kObj, BiffRecords::Object(0x19, 1))
        .AddContinued(kTxo, {BiffRecords::TextObject(6), QByteArray(1, '\0') + "A note", QByteArray(16, '\0')})
        .Add(kObj, BiffRecords::Object(0x00, 2))  // a group: no shape of its own
        .Add(kObj, BiffRecords::Object(0x06, 3))
        .AddContinued(kTxo, {BiffRecords::TextObject(8), QByteArray(1, '\0') + "Box ",
                             "\x01" + QByteArray("t\0e\0x\0t\0", 8), QByteArray(16, '\0')})
        .Add(kObj, BiffRecords::Object(0x05, 4))
        .Add(kBof, BiffRecords::U16(0x0600) + BiffRecords::U16(0x0020) + QByteArray(12, '\0'))  // embedded chart
        .Add(kLabel, BiffRecords::CellHeader(0, 0) + BiffRecords::UnicodeString("chart title"))
        .Add(kEof, {})
        .Add(kNote, BiffRecords::CellHeader(0, 0) + BiffRecords::U16(1));
    const WorkbookModel model = Read(WorkbookBuilder().Sheet("Drawn", sheet));
    const auto& shapes = model.sheets[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].type, engine::kSheetShapeTextBox);
    EXPECT_EQ(shapes[0].text, "Box text");
    EXPECT_EQ(shapes[1].type, engine::kSheetShapeChart);
    EXPECT_EQ(shapes[2].type, engine::kSheetShapeComment);
    EXPECT_EQ(shapes[2].text, "A note");
    EXPECT_TRUE(model.sheets[0].cells.empty());  // the chart's records are not the sheet's
}

// Both sheets number their object 1, so the second sheet's shape list has to start empty and must
// hold only its own text box.
TEST(XlsReader, EachSheetHasOnlyItsOwnShapes) {
    const auto textBox = [](const QByteArray& text) {
        BiffRecords sheet;
        sheet.Add(kObj, BiffRecords::Object(0x06, 1))
            .AddContinued(kTxo, {BiffRecords::TextObject(static_cast<int>(text.size())), QByteArray(1, '\0') + text,
                                 QByteArray(16, '\0')});
        return sheet;
    };
    const WorkbookModel model = Read(WorkbookBuilder().Sheet("One", textBox("first")).Sheet("Two", textBox("second")));
    ASSERT_EQ(model.sheets.size(), 2u);
    ASSERT_EQ(model.sheets[1].shapes.size(), 1u);
    EXPECT_EQ(model.sheets[1].shapes[0].text, "second");
}

// The sheet given type 0x02 is dropped, and the two remaining sheets keep their workbook order.
// The non-ASCII first name checks that sheet names are decoded.
TEST(XlsReader, OnlyWorksheetsInWorkbookOrder) {
    const WorkbookModel model = Read(WorkbookBuilder()
                                         .Sheet(QString::fromUtf8("Übersicht"), BiffRecords())
                                         .Sheet("Chart1", BiffRecords(), 0x02)
                                         .Sheet("Second", BiffRecords()));
    ASSERT_EQ(model.sheets.size(), 2u);
    EXPECT_EQ(model.sheets[0].name, QString::fromUtf8("Übersicht"));
    EXPECT_EQ(model.sheets[1].name, "Second");
}

// Each case builds its file only when it runs, and the check asserts that the DocumentError
// message contains the reason. c.name labels a case that fails.
TEST(XlsReader, UnsupportedAndDamagedWorkbooksEndInAClearError) {
    // A valid one-sheet workbook stream that two of the cases damage.
    const QByteArray good = WorkbookBuilder().Sheet("S", BiffRecords()).Stream();
    // A stream named "Book" holding one byte, and a Workbook stream whose first record is not a
    // BOF, both give "does not begin like one". A FILEPASS record among the globals is enough to
    // refuse the workbook. Cutting 10 bytes off good leaves the last record shorter than its
    // stated size.
    const struct {
        const char* name;
        std::function<QByteArray()> file;
        const char* reason;
    } cases[] = {
        {"Excel 95 stream", [] { return test_support::CompoundFileBuilder().Stream("Book", "x").Build(); },
         "does not begin like one"},
        {"BIFF4 version", [] { return WorkbookBuilder().Version(0x0400).Build(); },
         "Excel 2.x-4.0 worksheets are not supported."},
        {"BIFF4 record",
         [] {
             // Record type 0x0409 is the BIFF4 form of BOF, so the stream is reported as an old
             // version rather than as unknown data.
             return test_support::CompoundFileBuilder()
                 .Stream("Book", BiffRecords().Add(0x0409, BiffRecords::U16(0x0400) + BiffRecords::U16(0x10)).Bytes())
                 .Build();
         },
         "Excel 2.x-4.0 worksheets are not supported."},
        {"encrypted", [] { return WorkbookBuilder().Global(kFilePass, QByteArray(6, '\0')).Build(); },
         "The workbook is encrypted."},
        {"record past the end",
         [&] { return test_support::CompoundFileBuilder().Stream("Workbook", good.left(good.size() - 10)).Build(); },
         "runs past the end"},
        {"shared string longer than its records",
         [] {
             // The SST announces one string of 50 characters, but only the 5 characters of "short"
             // follow, so reading runs out of record data.
             return WorkbookBuilder()
                 .Global(kSst, BiffRecords::U32(1) + BiffRecords::U32(1) + BiffRecords::U16(50) + QByteArray(1, '\0') +
                                   "short")
                 .Build();
         },
         "shorter than its content"},
        {"sheet offset wrong",
         [&] {
             QByteArray stream = good;
             // The bytes 85 00 find the BOUNDSHEET record. Four bytes in, past its type and size,
             // is the lowest byte of the sheet's stream offset, so writing 0x7F there points the
             // sheet where no BOF starts.
             stream[stream.indexOf(QByteArray("\x85\x00", 2)) + 4] = '\x7F';
             return test_support::CompoundFileBuilder().Stream("Workbook", stream).Build();
         },
         "worksheet of the workbook is missing"},
        {"not a workbook stream",
         [] {
             return test_support::CompoundFileBuilder()
                 .Stream("Workbook", BiffRecords().Add(0x42, "xx").Bytes())
                 .Build();
         },
         "does not begin like one"},
    };
    // DocumentErrorOf runs the read and returns the error message; find returning npos means the
    // expected reason is absent.
    for (const auto& c : cases)
        EXPECT_NE(DocumentErrorOf([&] { ReadXlsWorkbook(CompoundFile(c.file())); }).find(c.reason), std::string::npos)
            << c.name;
}

// Excel 5.0/95: 8-bit strings of the workbook's code page in sheet names, LABEL and RSTRING
// cells, formula results, text boxes and notes (a note's text going on in a further record).
TEST(XlsReader, ReadsExcel95WorkbooksInTheirCodePage) {
    // BIFF5 strings here are a 16-bit byte count followed by the raw code-page bytes, with no
    // option byte as in BIFF8.
    const auto bytes = [](const QByteArray& text) {
        return BiffRecords::U16(static_cast<quint16>(text.size())) + text;
    };
    // A FORMULA with a string result (first byte 0, last two bytes 0xFF) and 8 zero bytes of flags
    // and length, so the STRING record written after it supplies "result".
    const QByteArray formulaString =
        BiffRecords::CellHeader(2, 0) + QByteArray::fromHex("000000000000ffff") + QByteArray(8, '\0');
    // The OBJ is the shorter BIFF5 layout with kind 6, and its TXO text "box" has no option byte.
    // The second NOTE has row 0xFFFF, which marks it as more text for the note before it, so the
    // two parts join into "note goes on".
    const BiffRecords records = BiffRecords()
                                    .Add(kLabel, BiffRecords::CellHeader(0, 0) + bytes("\xCF\xF0\xE8\xE2\xE5\xF2"))
                                    .Add(kRString, BiffRecords::CellHeader(1, 1) + bytes("rich") + QByteArray(1, '\0'))
                                    .Add(kFormula, formulaString)
                                    .Add(kString, bytes("result"))
                                    .Add(kObj, BiffRecords::U32(1) + BiffRecords::U16(6) + QByteArray(10, '\0'))
                                    .AddContinued(kTxo, {BiffRecords::TextObject(3), "box"})
                                    .Add(kNote, BiffRecords::U16(0) + BiffRecords::U16(0) + bytes("note "))
                                    .Add(kNote, BiffRecords::U16(0xFFFF) + BiffRecords::U16(0) + bytes("goes on"));
    // Version 0x0500 makes the streams BIFF5. Global record 0x0042 carries code page 1251, which
    // must be applied to the sheet name, the cell texts and the shapes, giving the Cyrillic text
    // the checks expect.
    const WorkbookModel model = Read(WorkbookBuilder()
                                         .Version(0x0500)
                                         .Global(0x0042, BiffRecords::U16(1251))
                                         .Sheet(QString::fromLatin1("\xC4"), records));
    ASSERT_EQ(model.sheets.size(), 1u);
    EXPECT_EQ(model.sheets[0].name, QString::fromUtf8("Д"));
    QStringList texts;
    for (const auto& cell : model.sheets[0].cells) texts << cell.text;
    EXPECT_EQ(texts, QStringList({QString::fromUtf8("Привет"), "rich", "result"}));
    EXPECT_TRUE(model.sheets[0].cells[2].hasFormula);
    ASSERT_EQ(model.sheets[0].shapes.size(), 2u);
    EXPECT_EQ(model.sheets[0].shapes[0].text, "box");
    EXPECT_EQ(model.sheets[0].shapes[1].type, engine::kSheetShapeComment);
    EXPECT_EQ(model.sheets[0].shapes[1].text, "note goes on");
}

// Every sample is read even without xls2csv, so a read that throws still fails the test. Only the
// comparison needs the tool, and GTEST_SKIP comes after the file count is checked.
TEST(XlsReader, RealWorkbooksHoldTheStringsThatXls2csvFinds) {
    const QString folder = QStringLiteral(LEXITALLY_FIXTURES_DIR "/samples/real/xls");
    const bool haveReference = !QStandardPaths::findExecutable("xls2csv").isEmpty();
    int files = 0;
    for (const QString& name : QDir(folder).entryList({"*.xls"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const WorkbookModel model = ReadXlsWorkbook(CompoundFile::FromFile(folder + "/" + name));
        ++files;
        if (!haveReference) continue;
        QProcess xls2csv;
        xls2csv.start("xls2csv", {"-d", "utf-8", folder + "/" + name});
        // Waits at most 60 seconds; after a timeout the output may be partial, and the containment
        // checks below then fail.
        xls2csv.waitForFinished(60000);
        const QString reference = QString::fromUtf8(xls2csv.readAllStandardOutput());
        for (const engine::Worksheet& sheet : model.sheets) {
            for (const engine::Cell& cell : sheet.cells) {
                // Only literal string cells are compared. Quotes are doubled because that is how
                // CSV output escapes them.
                if (cell.kind == CellKind::String && !cell.hasFormula) {
                    EXPECT_TRUE(reference.contains(QString(cell.text).replace("\"", "\"\"")))
                        << cell.text.toStdString();
                }
            }
        }
    }
    // The fixture folder holds five .xls samples; a different count shows that files were lost or
    // added.
    EXPECT_EQ(files, 5);
    if (!haveReference) GTEST_SKIP() << "xls2csv (catdoc) is not installed";
}
