/*
 * Exercises the built-in engine that stands in for the office applications. It covers format
 * identification by content, and the reasons readers give for data that is of the wrong kind,
 * encrypted, damaged or too large. It also covers embedded objects, the word application with its
 * documents and converters, the layout estimate, and the sheet cell index with its ranges. Small
 * helpers build minimal packages of each kind. Reasons read through DocumentErrorOf end in a full
 * stop, while dispatch descriptions do not.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Exceptions.h"
#include "engine/DocumentError.h"
#include "office/automation/DocumentOpener.h"
#include "office/automation/EmbeddedObjectOpener.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/ExcelEngineCells.h"
#include "office/automation/TextStory.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"
#include "support/FakeOfficeSuite.h"
#include "support/OfficePackages.h"
#include "support/OpcBuilder.h"
#include "support/ZipBuilder.h"

namespace {

using namespace office::automation;

QByteArray WordPackage(const QByteArray& text) { return test_support::MinimalWordPackage(text); }

QByteArray WorkbookPackage(const QByteArray& cellText) {
    // The cell sits at B2, row 2 and column 2, and holds an inline string, so no shared-string
    // part is needed.
    return test_support::MinimalWorkbookPackage("<row r='2'><c r='B2' t='inlineStr'><is><t>" + cellText +
                                                "</t></is></c></row>");
}

QByteArray PresentationPackage() { return test_support::MinimalPresentationPackage(); }

// A package whose main part has this name and content type.
QByteArray MainPartPackage(const QString& part, const QString& contentType) {
    // The main part is a bare root, so only its name and content type can tell the formats apart.
    return test_support::OpcBuilder()
        .Relate("", "rId1", "officeDocument", part)
        .AddPart(part, "<root/>", contentType)
        .Build();
}

TEST(DocumentOpenerTest, FormatsAreToldApartByContent) {
    using test_support::CompoundFileBuilder;
    using test_support::ZipBuilder;
    struct Case {
        const char* name;
        QByteArray data;
        DocumentFormat format;
    } cases[] = {
        {"docx", WordPackage("x"), DocumentFormat::Docx},
        {"xlsx", WorkbookPackage("x"), DocumentFormat::Xlsx},
        {"pptx", PresentationPackage(), DocumentFormat::Pptx},
        {"odt", ZipBuilder().Add("mimetype", "application/vnd.oasis.opendocument.text").Build(), DocumentFormat::Odt},
        {"ods", ZipBuilder().Add("mimetype", "application/vnd.oasis.opendocument.spreadsheet").Build(),
         DocumentFormat::Ods},
        {"otp", ZipBuilder().Add("mimetype", "application/vnd.oasis.opendocument.presentation-template").Build(),
         DocumentFormat::Odp},
        {"odg", ZipBuilder().Add("mimetype", "application/vnd.oasis.opendocument.graphics").Build(),
         DocumentFormat::OtherOpenDocument},
        {"xltm", MainPartPackage("xl/workbook.xml", "application/vnd.ms-excel.template.macroEnabled.main+xml"),
         DocumentFormat::Xlsx},
        {"ppsm",
         MainPartPackage("ppt/presentation.xml", "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml"),
         DocumentFormat::Pptx},
        {"potx",
         MainPartPackage("ppt/presentation.xml",
                         "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml"),
         DocumentFormat::Pptx},
        {"plain zip", ZipBuilder().Add("a.txt", "a").Build(), DocumentFormat::Unknown},
        {"rtf", "{\\rtf1 hello}", DocumentFormat::Rtf},
        {"doc", CompoundFileBuilder().Stream("WordDocument", "x").Build(), DocumentFormat::Doc},
        {"xls", CompoundFileBuilder().Stream("Workbook", "x").Build(), DocumentFormat::Xls},
        {"ppt", CompoundFileBuilder().Stream("PowerPoint Document", "x").Build(), DocumentFormat::Ppt},
        {"encrypted", CompoundFileBuilder().Stream("EncryptionInfo", "x").Stream("EncryptedPackage", "x").Build(),
         DocumentFormat::EncryptedPackage},
        {"wrapped docx", CompoundFileBuilder().Stream("Package", WordPackage("x")).Build(), DocumentFormat::Docx},
        {"text", "just text", DocumentFormat::Unknown},
        {"empty", QByteArray(), DocumentFormat::Unknown},
    };
    // Each case name is only a label; the data alone decides. The otp template maps to Odp, odg
    // falls to OtherOpenDocument, a compound file with a Package stream is taken as the docx
    // inside it, and a zip without a known marker is Unknown.
    for (const auto& c : cases) EXPECT_EQ(IdentifyFormat(c.data), c.format) << c.name;
}

TEST(DocumentOpenerTest, DataOfAnotherKindOrFormatFailsWithAReason) {
    using test_support::DocumentErrorOf;
    // A compound file holding these two streams is reported as encrypted rather than refused as an
    // unknown format.
    const QByteArray encrypted =
        test_support::CompoundFileBuilder().Stream("EncryptionInfo", "x").Stream("EncryptedPackage", "x").Build();
    EXPECT_EQ(DocumentErrorOf([&] { ReadWordDocumentModel(encrypted); }),
              "The document is password-protected (encrypted).");
    EXPECT_EQ(DocumentErrorOf([] { ReadWordDocumentModel("garbage"); }),
              "The file's content is not a document format that Lexitally can read.");
    // A valid document of another kind is refused with a reason naming the kind that reader
    // expected.
    EXPECT_EQ(DocumentErrorOf([] { ReadWorkbookModel(WordPackage("x")); }), "The file is not a spreadsheet workbook.");
    EXPECT_EQ(DocumentErrorOf([] { ReadPresentationModel("{\\rtf1 x}"); }), "The file is not a presentation.");
    // A PowerPoint 4.0 file is named for what it is, even beside a workbook stream.
    const QByteArray powerPoint4 = test_support::CompoundFileBuilder().Stream("PP40", "x").Stream("Book", "x").Build();
    // The presentation reader and the workbook reader give the same reason, so the PowerPoint 4.0
    // stream decides over the workbook stream beside it.
    for (const auto& read : std::vector<std::function<void()>>{[&] { ReadPresentationModel(powerPoint4); },
                                                               [&] { ReadWorkbookModel(powerPoint4); }})
        EXPECT_EQ(DocumentErrorOf(read), "PowerPoint 4.0 presentations are not supported.");
    // A zip signature followed by junk must still fail; only the presence of some reason is
    // checked.
    EXPECT_NE(DocumentErrorOf([] { ReadWordDocumentModel(QByteArray("PK\x03\x04", 4) + "broken"); }), "no error");
}

TEST(EmbeddedObjectOpenerTest, OpensDocumentsAndWorkbooksAndRefusesOtherData) {
    // The identifier picks the kind of object, and a docx of two words opens as a word document.
    auto document = std::dynamic_pointer_cast<office::IWordDocument>(
        OpenEmbeddedObject({"Word.Document.12", false, WordPackage("embedded words"), {}}));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->BuiltInDocumentProperties()->Item(15)->Value(), 2);

    auto workbook = std::dynamic_pointer_cast<office::IExcelWorkbook>(
        OpenEmbeddedObject({"Excel.Sheet.12", false, WorkbookPackage("cell"), {}}));
    ASSERT_TRUE(workbook);
    // The B2 cell written by WorkbookPackage is reached as row 2, column 2 of the first sheet.
    EXPECT_EQ(workbook->Worksheets()->Item(1)->Cells()->Item(2, 2)->Value2().text, "cell");

    // Empty data, a presentation and garbage, each under a word-document identifier, are all
    // refused.
    for (const QByteArray& data : {QByteArray(), PresentationPackage(), QByteArray("garbage")}) {
        try {
            OpenEmbeddedObject({"Word.Document.12", false, data, {}});
            FAIL() << "opened " << data.size() << " bytes";
        } catch (const CDispatchException& error) {
            EXPECT_EQ(error.Source(), "Lexitally");
            EXPECT_FALSE(error.Description().empty());
            EXPECT_NE(error.Description().back(), '.');  // the file list adds its own full stop
        }
    }
}

TEST(WordEngineTest, NewDocumentCountsTheTextSetAsItsContent) {
    auto word = CreateWordApplication();
    EXPECT_EQ(word->Version(), "14.0");
    auto documents = word->Documents();
    auto document = documents->Add();
    EXPECT_EQ(documents->Count(), 1);
    // Properties fetched before the text is set show the new values afterwards, so they reflect
    // the document's current content.
    auto properties = document->BuiltInDocumentProperties();
    EXPECT_EQ(properties->Item(15)->Value(), 0);

    document->Content()->SetText(QStringLiteral("Two words\rand three more"));
    EXPECT_EQ(properties->Item(15)->Value(), 5);
    EXPECT_EQ(properties->Item(16)->Value(), 20);
    EXPECT_EQ(properties->Item(30)->Value(), 23);
    EXPECT_EQ(properties->Item(24)->Value(), 2);
    // An index the properties do not hold throws.
    EXPECT_THROW(properties->Item(99), COleException);

    document->Close(0, std::nullopt, std::nullopt);
    EXPECT_EQ(documents->Count(), 0);
    documents->Add();  // released at once: a document nobody holds is gone
    EXPECT_EQ(documents->Count(), 0);
}

TEST(WordEngineTest, ConvertersNameTheFormatsReadBesideTheOwnAndQuitEndsTheServer) {
    // With no LibreOffice on PATH, only the three built-in converters remain, each with a path and
    // its extensions.
    CTempDir withoutLibreOffice;
    CScopedPath path(withoutLibreOffice.Path());
    auto word = CreateWordApplication();
    auto converters = word->FileConverters();
    QStringList extensions;
    for (int32_t i = 1; i <= converters->Count(); ++i) {
        EXPECT_FALSE(converters->Item(i)->Path().isEmpty());
        extensions << converters->Item(i)->Extensions();
    }
    EXPECT_EQ(extensions, (QStringList{"rtf", "odt ott", "docm dotm"}));
    // Indexes start at 1, so the one past the last throws.
    EXPECT_THROW(converters->Item(4), COleException);

    // After Quit, any further call on the application throws.
    word->Quit(0, 1, false);
    EXPECT_THROW(word->Visible(), COleException);
}

TEST(WordEngineTest, OpenFailuresAreDispatchErrorsWithTheReaderReason) {
    auto documents = CreateWordApplication()->Documents();
    try {
        office::WordOpenArguments arguments;
        arguments.fileName = "/nonexistent/file.docx";
        documents->Open(arguments);
        FAIL();
    } catch (const CDispatchException& error) {
        // A missing file gives a reason about opening, not about the file's format.
        EXPECT_EQ(error.Description(), "The file could not be opened");
    }
}

TEST(LayoutEstimateTest, ParagraphsWrapAtSixtyCharactersAndPagesHoldFortySixLines) {
    struct Case {
        QString text;
        uint32_t lines, paragraphs, pages;
    } cases[] = {
        {"", 0, 0, 0},
        {"\r \r\t\r", 0, 0, 0},
        {"one", 1, 1, 1},
        {"a\r\rb\r", 2, 2, 1},
        {QString(60, 'x'), 1, 1, 1},
        {QString(61, 'x'), 2, 1, 1},
        {QString("x\r").repeated(47), 47, 47, 2},
    };
    // Whitespace-only paragraphs are not counted, and 61 characters wrap to two lines at 60. 47
    // one-line paragraphs fill the 46 lines of the first page and spill one line onto a second
    // page.
    for (const auto& c : cases) {
        const LayoutEstimate layout = EstimateLayout(c.text);
        EXPECT_EQ(layout.lines, c.lines) << c.text.left(10).toStdString();
        EXPECT_EQ(layout.paragraphs, c.paragraphs) << c.text.left(10).toStdString();
        EXPECT_EQ(layout.pages, c.pages) << c.text.left(10).toStdString();
    }
}

TEST(SheetCellIndexTest, WalksFilledCellsInRowOrderWhateverTheStoredOrder) {
    auto sheet = std::make_shared<engine::Worksheet>();
    // The fourth field marks a formula, as HasFormula shows below. Row 3 is stored before row 1,
    // and column 5 before column 2.
    sheet->cells = {{3, 1, engine::CellKind::String, false, "c", 0},
                    {1, 5, engine::CellKind::Number, false, {}, 1},
                    {1, 2, engine::CellKind::String, true, "b", 0}};
    auto cells = std::make_shared<CSheetCellIndex>(sheet);
    // LastUsed pairs the largest row, 3, with the largest column, 5, although no cell sits at 3,5.
    EXPECT_EQ(cells->LastUsed(), (CSheetCellIndex::Position{3, 5}));
    // Starting from column 0 gives the first filled cell of row 1. After the last cell of row 1
    // the walk moves to row 3, skipping empty row 2, and after the last cell it answers nullopt.
    EXPECT_EQ(cells->Next({1, 0}), (CSheetCellIndex::Position{1, 2}));
    EXPECT_EQ(cells->Next({1, 2}), (CSheetCellIndex::Position{1, 5}));
    EXPECT_EQ(cells->Next({1, 5}), (CSheetCellIndex::Position{3, 1}));
    EXPECT_EQ(cells->Next({3, 1}), std::nullopt);

    // The range is anchored at 1,1, and Item indexes relative to its anchor.
    CEngineExcelRange range(cells, 1, 1);
    EXPECT_TRUE(range.Item(1, 2)->HasFormula());
    EXPECT_EQ(range.Item(1, 5)->Value2().type, office::CellValue::Type::Number);
    // An empty position gives an Empty value rather than null.
    EXPECT_EQ(range.Item(2, 2)->Value2().type, office::CellValue::Type::Empty);
    EXPECT_EQ(range.Item(3, 1)->Item(1, 1)->Value2().text, "c");  // relative to the range
    // Row 0 and a column past kMaxColumns lie outside the sheet and give null.
    EXPECT_FALSE(range.Item(0, 1));
    EXPECT_FALSE(range.Item(1, CEngineExcelRange::kMaxColumns + 1));

    // Look-ups that go back after the walk find the cell as a search would.
    EXPECT_EQ(cells->Next({1, 2}), (CSheetCellIndex::Position{1, 5}));
    // Find locates a cell by its position wherever the walk stands, and answers null for an empty
    // position.
    EXPECT_EQ(cells->Find({1, 2})->text, "b");
    EXPECT_EQ(cells->Find({3, 1})->text, "c");
    EXPECT_EQ(cells->Find({2, 1}), nullptr);

    auto empty = std::make_shared<CSheetCellIndex>(std::make_shared<engine::Worksheet>());
    // On an empty sheet, SpecialCells(11) answers cell 1,1.
    auto last = CEngineExcelRange(empty, 1, 1).SpecialCells(11);
    EXPECT_EQ(std::make_pair(last->Row(), last->Column()), std::make_pair(1, 1));
}

// A damaged sheet may store two cells at one position: the walk passes it once, and the
// first stored cell answers, in order and out of order.
TEST(SheetCellIndexTest, ACellStoredTwiceIsWalkedOnce) {
    auto sheet = std::make_shared<engine::Worksheet>();
    sheet->cells = {{1, 1, engine::CellKind::String, false, "first", 0},
                    {1, 1, engine::CellKind::String, false, "second", 0},
                    {2, 1, engine::CellKind::String, false, "after", 0}};
    CSheetCellIndex cells(sheet);
    // Next returns the duplicated position 1,1 once, and Find keeps answering the first stored
    // cell both before and after the walk has passed it.
    EXPECT_EQ(cells.Next({1, 0}), (CSheetCellIndex::Position{1, 1}));
    EXPECT_EQ(cells.Find({1, 1})->text, "first");
    EXPECT_EQ(cells.Next({1, 1}), (CSheetCellIndex::Position{2, 1}));
    EXPECT_EQ(cells.Find({1, 1})->text, "first");
    EXPECT_EQ(cells.Next({2, 1}), std::nullopt);
}

}  // namespace

// A file is read whole only when its first bytes are those of a format of ours, and only
// within the file limit; sparse files of 3 GB cost no disk and, refused, no reading.
TEST(OfficeEngineTest, LargeFilesAreJudgedByTheirFirstBytesBeforeTheyAreRead) {
    CTempDir dir;
    const auto sparse = [&](const std::string& name, const std::string& head) {
        const std::string path = dir.Write(name, head);
        // Each file is its head followed by zeros, stretched to 1 GiB past the file limit;
        // resize_file extends it without writing the data.
        std::filesystem::resize_file(path, engine::limits::kMaxDocumentFile + 1024 * 1024 * 1024LL);
        return path;
    };
    const struct {
        std::string path;
        bool anyContent;
        const char* reason;
    } cases[] = {
        {sparse("zeros.docx", ""), false, "not a document format that Lexitally can read"},
        {sparse("zip.docx", "PK\x03\x04"), false, "too large to be read"},
        {sparse("for-libreoffice.wpd", ""), true, "too large to be read"},
    };
    // Zeros under a .docx name are refused by their first bytes. A zip head passes that check and
    // then fails on size. With anyContent set, any head is accepted, so the size decides.
    for (const auto& c : cases)
        EXPECT_NE(test_support::DocumentErrorOf([&] { ReadDocumentFile(c.path, c.anyContent); }).find(c.reason),
                  std::string::npos)
            << c.path;
}
