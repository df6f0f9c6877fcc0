/*
 * Runs files through the file list's document and the counting engine that CCountingEnvironment
 * starts, then checks what each file yields. Each test either picks a sample or builds a package
 * in memory and writes it to the temporary folder. It passes the file to the fixture's Add, then
 * checks the entry's main and object counts, or, when no entry comes back, the messages gathered
 * on the test UI. The helpers build word-processing, presentation, workbook and OpenDocument
 * packages with embedded objects and SmartArt parts. Tests that loop over cases clear the shared
 * message list before each case, so the checks see only that case's messages.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "core/Settings.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "office/CountingEnvironment.h"
#include "support/CompoundFileBuilder.h"
#include "support/OdfPackages.h"
#include "support/OfficePackages.h"
#include "support/OpcBuilder.h"
#include "support/PptBuilder.h"
#include "support/TestEnvironment.h"

namespace {

// A word-processing package whose one paragraph embeds an object of this class and data.
QByteArray DocumentEmbedding(const char* progId, const char* relationshipType, const QString& name,
                             const QByteArray& data) {
    // One run of text, then an embedded object whose r:id 'rIdX' matches the relationship added
    // below, so the engine can find the object's part.
    const QByteArray object =
        "<w:p><w:r><w:t>Text</w:t></w:r><w:r><w:object><v:shape/><o:OLEObject Type='Embed' "
        "ProgID='" +
        QByteArray(progId) + "' r:id='rIdX'/></w:object></w:r></w:p>";
    // The relationship target "embeddings/" + name is relative to the folder of word/document.xml,
    // so it resolves to the part added as "word/embeddings/" + name.
    return test_support::OpcBuilder()
        .Relate("", "rId1", "officeDocument", "word/document.xml")
        .AddPart("word/document.xml",
                 "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
                 "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
                 "xmlns:v='urn:schemas-microsoft-com:vml' xmlns:o='urn:schemas-microsoft-com:office:office'>"
                 "<w:body>" +
                     object + "</w:body></w:document>")
        .AddPart("word/embeddings/" + name, data)
        .Relate("word/document.xml", "rIdX", relationshipType, "embeddings/" + name)
        .Build();
}

// Files counted through the file list by our own office engine, as the programs count them.
class EngineEndToEndTest : public ::testing::Test {
protected:
    // ASSERT_TRUE ends SetUp if the engine cannot start. The two pointers then route the test
    // environment's AddPath through the started engine's registry and text counting.
    void SetUp() override {
        ASSERT_TRUE(counting.Start());
        test.countingRegistry = &counting.Registry();
        test.textCounting = &counting.TextCounting();
    }

    // Finds the new entry by a linear search of the whole list, comparing paths exactly, so the
    // caller must pass the same string it wrote. Returns nullptr when the file was left out, and
    // the messages then give the reason.
    const CFileEntry* Add(const std::string& path) {
        test.AddPath(document, path);
        const auto& list = document.GetList();
        for (size_t i = 0; i < list.Size(); ++i)
            if (list.At(i).GetPath() == path) return &list.At(i);
        return nullptr;
    }

    CTestEnvironment test;
    // Declared after test so that test.ui already exists when this member is built, since members
    // are initialized in declaration order.
    CCountingEnvironment counting{test.ui, false};
    CLexitallyDoc document;
    // Holds the files that the tests write, each under the name the test gives it.
    CTempDir files;
};

// For each sample folder, every sample must either yield an entry or leave a message that names
// the file.
TEST_F(EngineEndToEndTest, EverySampleIsCountedOrLeftOutWithAMessageNamingIt) {
    for (const char* folder :
         {"doc", "docx", "odp", "ods", "odt", "potx", "ppsx", "ppt", "pptm", "pptx", "rtf", "xls", "xlsb", "xlsx", "xltx"}) {
        for (const auto& file : std::filesystem::directory_iterator(SamplePath(folder))) {
            // Files with these two extensions are skipped and never added.
            if (file.path().extension() == ".tsv" || file.path().extension() == ".md") continue;
            const std::string name = file.path().filename().string();
            // Cleared per file, so back() below can only be this file's message.
            test.ui.messages.clear();
            const CFileEntry* entry = Add(file.path().string());
            if (entry) continue;
            ASSERT_FALSE(test.ui.messages.empty()) << name;
            // rfind with position 0 is a starts-with test: the last message must begin with this
            // file's ignored-file prefix.
            EXPECT_EQ(test.ui.messages.back().text.rfind(FileIgnoredPrefix(name), 0), 0u) << name;
        }
    }
}

TEST_F(EngineEndToEndTest, WordDocumentsKeepNotesApartAndOnlyDocGetsLayoutFigures) {
    const CFileEntry* docx = Add(SamplePath("docx/Open-XML-SDK__endnote.docx"));
    ASSERT_TRUE(docx);
    EXPECT_GT(docx->mainCounts.words, 0u);
    EXPECT_GT(docx->objectCounts.words, 0u);
    // The counts are unsigned, so a sum of 0 means the word-processing package gets no text lines,
    // paragraphs or pages. The .doc below must have all three.
    EXPECT_EQ(docx->mainCounts.textLines + docx->mainCounts.paragraphs + docx->mainCounts.pages, 0u);

    const CFileEntry* doc = Add(SamplePath("doc/poi__Bug50936_2.doc"));
    ASSERT_TRUE(doc);
    EXPECT_GT(doc->mainCounts.textLines, 0u);
    EXPECT_GT(doc->mainCounts.paragraphs, 0u);
    EXPECT_GT(doc->mainCounts.pages, 0u);
}

TEST_F(EngineEndToEndTest, PresentationEmbeddedObjectsGoToObjectCounts) {
    // The slides hold 18 words by the file's own statistics; the embedded objects more.
    const CFileEntry* entry = Add(SamplePath("pptx/tika__testPPT_embedded_two_slides.pptx"));
    ASSERT_TRUE(entry);
    // An exact count, so text from the embedded objects must not leak into the main counts.
    EXPECT_EQ(entry->mainCounts.words, 18u);
    EXPECT_GT(entry->objectCounts.words, 0u);
    EXPECT_TRUE(test.ui.messages.empty());
}

TEST_F(EngineEndToEndTest, SpreadsheetTextIsCountedAsMainText) {
    const CFileEntry* entry = Add(SamplePath("xlsx/poi__50299.xlsx"));
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->mainCounts.words, 0u);
    // Format gives six tab-separated fields, and all six must be 0: nothing in this workbook
    // counts as object text.
    EXPECT_EQ(entry->objectCounts.Format(), "0\t0\t0\t0\t0\t0");
}

// Each checked once by hand against the text of the file's XML: the cells' strings, the
// frames of every slide and notes page, and the footers that the slides name.
TEST_F(EngineEndToEndTest, TemplatesSlideShowsMacroAndOpenDocumentVariantsAreCounted) {
    // Expected main words and characters per sample. A template with no text still yields an entry
    // with 0 and 0.
    const struct {
        const char* sample;
        uint64_t words;
        uint64_t characters;
    } cases[] = {
        {"ods/poi__SampleSS.ods", 32, 125},    {"odp/tika__testODP_NPE.odp", 2038, 11515},
        {"xltx/poi__test.xltx", 1, 4},         {"ppsx/poi__testPPT.ppsx", 45, 236},
        {"pptm/poi__SimpleMacro.pptm", 6, 31}, {"potx/poi__bug59273.potx", 0, 0},
    };
    // Messages are not cleared inside this loop, so the check after it covers all six samples
    // together.
    for (const auto& c : cases) {
        const CFileEntry* entry = Add(SamplePath(c.sample));
        ASSERT_TRUE(entry) << c.sample;
        EXPECT_EQ(entry->mainCounts.words, c.words) << c.sample;
        EXPECT_EQ(entry->mainCounts.characters, c.characters) << c.sample;
        EXPECT_EQ(entry->objectCounts.words, 0u) << c.sample;
    }
    EXPECT_TRUE(test.ui.messages.empty());
}

// Sub-documents in folders of the package: a text that embeds a text of its own (its
// reference relative to its folder), a spreadsheet, and a chart that counts nothing.
TEST_F(EngineEndToEndTest, OpenDocumentSubDocumentsAreCountedAsEmbeddedObjects) {
    using namespace test_support;
    // Builds a frame whose reference starts with "./". For "Object 4" inside "Object 1", that
    // reference must resolve against the folder of the document that contains it.
    const auto object = [](const char* folder) {
        return QByteArray("<draw:frame text:anchor-type='paragraph'><draw:object xlink:href='./") + folder +
               "'/></draw:frame>";
    };
    // Manifest entries. "Object 1/Object 4" sits inside "Object 1", and "Object 3" is a chart that
    // counts nothing.
    const QByteArray entries = OdfFolderEntry("Object 1", kOdtMediaType) +
                               OdfFolderEntry("Object 1/Object 4", kOdtMediaType) +
                               OdfFolderEntry("Object 2", kOdsMediaType) +
                               OdfFolderEntry("Object 3", "application/vnd.oasis.opendocument.chart");
    // The same sub-documents go into both hosts, so the text and presentation variants expect the
    // same object words.
    const auto addObjects = [&](ZipBuilder& zip) {
        zip.Add("Object 1/content.xml",
                OdfContent("text", "<text:p>inner words here" + object("Object 4") + "</text:p>"))
            .Add("Object 1/Object 4/content.xml", OdfContent("text", "<text:p>deep</text:p>"))
            .Add("Object 2/content.xml",
                 OdfContent("spreadsheet",
                            "<table:table><table:table-row><table:table-cell office:value-type='string'>"
                            "<text:p>sheet text</text:p></table:table-cell></table:table-row></table:table>"))
            .Add("Object 3/content.xml", "<office:document-content/>");
    };
    const QByteArray objects = object("Object 1") + object("Object 2") + object("Object 3");
    ZipBuilder text = OdfPackage(kOdtMediaType, "text", "<text:p>Host text" + objects + "</text:p>", entries);
    ZipBuilder slides = OdfPackage(kOdpMediaType, "presentation",
                                   "<draw:page><draw:frame><draw:text-box><text:p>Slide text</text:p></draw:text-box>"
                                   "</draw:frame>" +
                                       objects + "</draw:page>",
                                   entries);
    // Each host is a separate ZipBuilder, and both need the object parts.
    for (auto* zip : {&text, &slides}) addObjects(*zip);

    for (const auto& [name, zip] : {std::pair{"host.odt", &text}, std::pair{"host.odp", &slides}}) {
        const CFileEntry* entry = Add(files.Write(name, zip->Build().toStdString()));
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->mainCounts.words, 2u) << name;
        // Host text and slide text are 2 main words each. Object words are "inner words here" (3)
        // + "deep" (1) + "sheet text" (2) = 6.
        EXPECT_EQ(entry->objectCounts.words, 6u) << name;
    }
    EXPECT_TRUE(test.ui.messages.empty());
}

// Words of the samples' cells and comments, read off their records by hand.
TEST_F(EngineEndToEndTest, BinaryWorkbooksAreCountedAloneAndEmbedded) {
    const CFileEntry* simple = Add(SamplePath("xlsb/poi__Simple.xlsb"));
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->mainCounts.words, 12u);
    const CFileEntry* comments = Add(SamplePath("xlsb/poi__comments.xlsb"));
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->mainCounts.words, 22u);

    // The raw bytes of the first sample are embedded unchanged in a word-processing package.
    QFile sample(QString::fromStdString(SamplePath("xlsb/poi__Simple.xlsb")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray docx =
        DocumentEmbedding("Excel.SheetBinaryMacroEnabled.12", "package", "book.xlsb", sample.readAll());
    const CFileEntry* entry = Add(files.Write("embedding.docx", docx.toStdString()));
    ASSERT_TRUE(entry);
    // The embedded workbook yields the same 12 words as object text that it yields as main text on
    // its own.
    EXPECT_EQ(entry->objectCounts.words, 12u);
}

// The same words for an embedded object of a version we cannot read as for the file itself.
TEST_F(EngineEndToEndTest, AnUnsupportedEmbeddedObjectIsNamedAsItsFileIs) {
    // These 10 bytes are the same as the excel4.xls case in
    // UnreadableDocumentsAreLeftOutWithTheReason, so the reason for the object must match the one
    // given for that file.
    const QByteArray docx = DocumentEmbedding("Excel.Sheet.8", "oleObject", "old.bin",
                                              QByteArray("\x09\x04\x06\x00\x00\x00\x10\x00\x00\x00", 10));
    // The result is not checked: only the messages matter here.
    Add(files.Write("embedding.docx", docx.toStdString()));
    std::string texts;
    // All messages are joined with "|", so a failure prints every message, not just the last one.
    for (const auto& message : test.ui.messages) texts += message.text + "|";
    EXPECT_NE(texts.find("Excel 2.x-4.0 worksheets are not supported"), std::string::npos) << texts;
}

TEST_F(EngineEndToEndTest, SparseSheetIsCountedFromFilledCellToFilledCell) {
    // Only the two opposite corner cells of the grid are filled. Two words must come out, counted
    // from the filled cells alone.
    const QByteArray rows =
        "<row r='1'><c r='A1' t='inlineStr'><is><t>first</t></is></c></row>"
        "<row r='1048576'><c r='XFD1048576' t='inlineStr'><is><t>last</t></is></c></row>";
    const CFileEntry* entry = Add(files.Write("sparse.xlsx", test_support::MinimalWorkbookPackage(rows).toStdString()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mainCounts.words, 2u);
}

// Each case gives a file name, its content, and the exact reason expected, or nullptr when only
// the start of the reason is fixed.
TEST_F(EngineEndToEndTest, UnreadableDocumentsAreLeftOutWithTheReason) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"binary.docx", QByteArray("\x01\x02\x03", 3),
         "The file's content is not a document format that Lexitally can read"},
        {"locked.docx",
         test_support::CompoundFileBuilder().Stream("EncryptionInfo", "x").Stream("EncryptedPackage", "x").Build(),
         "The document is password-protected (encrypted)"},
        {"truncated.xlsx", QByteArray("PK\x03\x04\x14\x00", 6), nullptr},
        // Versions we cannot read are named for what they are, never called damaged.
        {"excel4.xls", QByteArray("\x09\x04\x06\x00\x00\x00\x10\x00\x00\x00", 10),
         "Excel 2.x-4.0 worksheets are not supported"},
        {"word1.doc", QByteArray("\x9B\xA5\x21\x00", 4) + QByteArray(0x200, '\0'),
         "Word documents older than Word 6.0 are not supported"},
        {"pp4.ppt", test_support::CompoundFileBuilder().Stream("PP40", "x").Build(),
         "PowerPoint 4.0 presentations are not supported"},
    };
    for (const auto& c : cases) {
        test.ui.messages.clear();
        const std::string path = files.Write(c.name, c.content.toStdString());
        // Each file must be left out.
        EXPECT_FALSE(Add(path)) << c.name;
        // Exactly one message, so the file is reported once and not again for a second cause.
        ASSERT_EQ(test.ui.messages.size(), 1u) << c.name;
        const std::string& text = test.ui.messages[0].text;
        // The reason alone, in the reader's words, without an error code.
        if (c.reason) {
            // The full text must be the prefix, the reason, and a closing period, with nothing
            // added between them.
            EXPECT_EQ(text, FileIgnoredPrefix(c.name) + c.reason + ".");
        } else {
            // With no fixed reason, the text must still begin with the prefix followed by "The ".
            EXPECT_EQ(text.rfind(FileIgnoredPrefix(c.name) + "The ", 0), 0u) << text;
        }
    }
}

// A file of 0 bytes passes every test of content; one with a document's extension holds no
// document and is left out, while an empty text is still an empty text.
TEST_F(EngineEndToEndTest, EmptyDocumentFilesAreLeftOutAsEmpty) {
    // Each name gets the same 0-byte content. Even a .pdf is left out with the same exact message.
    for (const char* name : {"empty.docx", "empty.odt", "empty.doc", "empty.xlsx", "empty.pptx", "empty.pdf"}) {
        test.ui.messages.clear();
        EXPECT_FALSE(Add(files.Write(name, ""))) << name;
        ASSERT_EQ(test.ui.messages.size(), 1u) << name;
        EXPECT_EQ(test.ui.messages[0].text, FileIgnoredPrefix(name) + "The file is empty.");
    }
    test.ui.messages.clear();
    // A 0-byte text file still yields an entry, with 0 words and no message.
    const CFileEntry* text = Add(files.Write("empty.txt", ""));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->mainCounts.words, 0u);
    EXPECT_TRUE(test.ui.messages.empty());
}

TEST_F(EngineEndToEndTest, PlainTextIsCountedThroughTheWordProcessor) {
    // 3 + 4 = 7 words. Two CRLF-ended lines give 2 text lines, and the final CRLF does not start a
    // third line.
    const CFileEntry* entry = Add(files.Write("note.txt", "Three little words\r\nand four more here\r\n"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mainCounts.words, 7u);
    EXPECT_EQ(entry->mainCounts.textLines, 2u);
}

// Namespace declarations shared by the document and slide builders below.
const QByteArray kRelationships = "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
const QByteArray kDrawing = "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'";

// A word-processing package whose body holds "Body words here" and then the given content.
test_support::OpcBuilder WordDocumentPackage(const QByteArray& content) {
    // Returned as a builder, not as bytes, so callers can add parts and relationships before
    // Build. "Body words here" is the 3 main words the tests below expect.
    test_support::OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "word/document.xml")
        .AddPart("word/document.xml",
                 "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' " +
                     kRelationships + " " + kDrawing +
                     " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing' "
                     "xmlns:o='urn:schemas-microsoft-com:office:office' xmlns:v='urn:schemas-microsoft-com:vml'>"
                     "<w:body><w:p><w:r><w:t>Body words here</w:t></w:r></w:p>" +
                     content + "</w:body></w:document>");
    return builder;
}

// A word-processing document with body text and the given embedded objects, each a class name
// and the data of its part.
QByteArray WordDocumentWithObjects(const std::vector<std::pair<QByteArray, QByteArray>>& objects) {
    // Object i refers to "rE" + i, and the second loop relates that same id to its own part. Equal
    // class names still get separate parts.
    QByteArray content;
    for (size_t i = 0; i < objects.size(); ++i)
        content += "<w:p><w:r><w:object><v:shape/><o:OLEObject Type='Embed' ProgID='" + objects[i].first +
                   "' r:id='rE" + QByteArray::number(int(i)) + "'/></w:object></w:r></w:p>";
    test_support::OpcBuilder builder = WordDocumentPackage(content);
    for (size_t i = 0; i < objects.size(); ++i) {
        const QString part = "embeddings/object" + QString::number(i) + ".bin";
        // The target "embeddings/objectN.bin" is relative to the word/ folder, where the part is
        // added.
        builder.AddPart("word/" + part, objects[i].second)
            .Relate("word/document.xml", "rE" + QString::number(i), "package", part);
    }
    return builder.Build();
}

// A presentation of one slide holding a title, "Slide words here", and the given shapes.
test_support::OpcBuilder SlidePackage(const QByteArray& shapes) {
    // One slide, listed with id 256 and related through "rS". Its title "Slide words here" is 3
    // main words.
    test_support::OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "ppt/presentation.xml")
        .AddPart("ppt/presentation.xml",
                 "<p:presentation xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' " +
                     kRelationships + "><p:sldIdLst><p:sldId id='256' r:id='rS'/></p:sldIdLst></p:presentation>")
        .Relate("ppt/presentation.xml", "rS", "slide", "slides/slide1.xml")
        .AddPart("ppt/slides/slide1.xml",
                 "<p:sld xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' " + kRelationships + " " +
                     kDrawing +
                     "><p:cSld><p:spTree><p:sp><p:nvSpPr><p:cNvPr id='2' name='Title'/><p:cNvSpPr/><p:nvPr/>"
                     "</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>Slide words here</a:t></a:r></a:p>"
                     "</p:txBody></p:sp>" +
                     shapes + "</p:spTree></p:cSld></p:sld>");
    return builder;
}

// A graphic frame of a slide holding the given graphic.
QByteArray SlideGraphicFrame(const QByteArray& uri, const QByteArray& graphic) {
    // The uri on graphicData tells the reader how to interpret the graphic placed inside it.
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id='3' name='Frame'/><p:cNvGraphicFramePr/><p:nvPr/>"
           "</p:nvGraphicFramePr><p:xfrm/><a:graphic><a:graphicData uri='" +
           uri + "'>" + graphic + "</a:graphicData></a:graphic></p:graphicFrame>";
}

// A presentation of one slide with a title and an embedded object named by its class name.
QByteArray PresentationWithObject(const QByteArray& className, const QByteArray& data) {
    // "../embeddings/object.bin" resolves from ppt/slides/ to ppt/embeddings/object.bin, the part
    // added next. An empty className leaves progId='' on the object.
    return SlidePackage(SlideGraphicFrame("http://schemas.openxmlformats.org/presentationml/2006/ole",
                                          "<p:oleObj r:id='rE' progId='" + className + "'><p:embed/></p:oleObj>"))
        .Relate("ppt/slides/slide1.xml", "rE", "package", "../embeddings/object.bin")
        .AddPart("ppt/embeddings/object.bin", data)
        .Build();
}

// A PowerPoint 97-2003 presentation of one slide with a title and an embedded object.
QByteArray LegacyPresentationWithObject(const QString& className, const QByteArray& storage) {
    namespace records = test_support::ppt_records;
    // Persist returns the id of each stored record. The storage is stored first so its id can go
    // into the object list entry.
    test_support::PresentationBuilder builder;
    const quint32 object = builder.Persist(records::OleStorage(storage, true));
    // OleShape(1) on the slide and OleObject(1, ...) in the object list share the number 1. That
    // number ties the shape to the stored storage.
    const quint32 slide =
        builder.Persist(records::Slide({records::TextShape(202, "Slide words here"), records::OleShape(1)}));
    // The document record is persisted last, since it names the slide's id, and SetDocument marks
    // it as the presentation's document.
    builder.SetDocument(
        builder.Persist(records::Document({records::SlideList(0, {{slide, 256, {}}}),
                                           records::ExObjList({records::OleObject(1, object, className, false)})})));
    return builder.Build();
}

// An embedded object that cannot be read is left out with one message naming the file and the
// object; the rest of the document is counted. With "Include Objects" off it is not even read.
TEST_F(EngineEndToEndTest, UnreadableEmbeddedObjectsNeverDropTheirDocument) {
    const QByteArray damagedPackage("PK\x03\x04 damaged", 14);
    // A well-formed package with one word of text, used where the object's class name is missing.
    const QByteArray word = test_support::MinimalWordPackage("inner");
    const struct Case {
        const char* name;
        QByteArray content;
        const char* object;  // as the message names it
        // An empty string fixes only the start of the message, up to the object's name.
        const char* reason;  // the start of the reason
    } cases[] = {
        {"binary-workbook.docx", WordDocumentWithObjects({{"Excel.SheetBinaryMacroEnabled.12", damagedPackage}}),
         "'Excel.SheetBinaryMacroEnabled.12'", "The document is damaged"},
        {"unknown-data.docx", WordDocumentWithObjects({{"Word.Document.12", "%PDF-1.4 not a document"}}),
         "'Word.Document.12'", "The embedded object could not be read"},
        {"twice.docx",
         WordDocumentWithObjects({{"Excel.Sheet.12", damagedPackage}, {"Excel.Sheet.12", damagedPackage}}),
         "'Excel.Sheet.12'", "The document is damaged"},
        {"no-class.pptx", PresentationWithObject("", word), "without a program name",
         "Lexitally cannot tell what kind of object it is"},
        {"damaged.pptx", PresentationWithObject("Word.Document.12", damagedPackage), "'Word.Document.12'",
         "The document is damaged"},
        {"excel95.ppt",
         LegacyPresentationWithObject("Excel.Sheet.5",
                                      test_support::CompoundFileBuilder().Stream("Book", "damaged").Build()),
         "'Excel.Sheet.5'", ""},  // too old today; damaged for a reader of Excel 95
    };
    // Every case runs with objects included and then with objects left out. The main words must be
    // 3 and the object words 0 both times.
    for (const bool includeObjects : {true, false}) {
        // Sets the setting for the cases that follow. It is reset after the loop so that later
        // tests see the default.
        OverrideIncludeObjects(includeObjects);
        for (const Case& c : cases) {
            // Labels any failure with the case name and the setting.
            SCOPED_TRACE(std::string(c.name) + (includeObjects ? " with objects" : " without objects"));
            test.ui.messages.clear();
            const CFileEntry* entry = Add(files.Write(c.name, c.content.toStdString()));
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->mainCounts.words, 3u);
            EXPECT_EQ(entry->objectCounts.words, 0u);
            // With objects left out, no message at all appears, not even for a damaged object.
            if (!includeObjects) {
                EXPECT_TRUE(test.ui.messages.empty());
                continue;
            }
            // One message per file: "twice.docx" has two damaged objects of one class, yet it gets
            // a single message.
            ASSERT_EQ(test.ui.messages.size(), 1u);
            const std::string expected =
                "The embedded object " + std::string(c.object) + " in the file '" + c.name + "' has not been counted: ";
            // The message must start with the object's name, the file's name and then the case's
            // reason.
            EXPECT_EQ(test.ui.messages[0].text.rfind(expected + c.reason, 0), 0u) << test.ui.messages[0].text;
            EXPECT_NE(test.ui.messages[0].text.find("The rest of the file has been counted."), std::string::npos);
        }
    }
    OverrideIncludeObjects(std::nullopt);
}

const QByteArray kDiagramUri = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
// Names the data model as "rDm", which WithDiagram relates. "rLo" is given no relationship in
// these packages.
const QByteArray kDiagramIds =
    "<dgm:relIds xmlns:dgm='http://schemas.openxmlformats.org/drawingml/2006/diagram' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' r:dm='rDm' r:lo='rLo'/>";

// A SmartArt data model of five words over two points; the document point and the transitions
// hold none.
const QByteArray kDiagramData =
    "<dgm:dataModel xmlns:dgm='http://schemas.openxmlformats.org/drawingml/2006/diagram' " + kDrawing +
    "><dgm:ptLst><dgm:pt modelId='0' type='doc'><dgm:prSet/><dgm:t><a:bodyPr/><a:p/></dgm:t></dgm:pt>"
    "<dgm:pt modelId='1'><dgm:t><a:bodyPr/><a:p><a:r><a:t>Plan the work</a:t></a:r></a:p></dgm:t></dgm:pt>"
    "<dgm:pt modelId='2'><dgm:t><a:bodyPr/><a:p><a:r><a:t>Check it</a:t></a:r></a:p></dgm:t></dgm:pt>"
    "<dgm:pt modelId='3' type='parTrans'/></dgm:ptLst><dgm:cxnLst/></dgm:dataModel>";
// The drawing part keeps a copy of the same text, which must not count again.
const QByteArray kDiagramDrawing =
    "<dsp:drawing xmlns:dsp='http://schemas.microsoft.com/office/drawing/2008/diagram' " + kDrawing +
    "><dsp:spTree><dsp:sp><dsp:txBody><a:p><a:r><a:t>Plan the work</a:t></a:r></a:p></dsp:txBody></dsp:sp>"
    "</dsp:spTree></dsp:drawing>";

// Relates a diagram's data model and drawing to the part holding its frame; without data, the
// data model the frame names is missing.
test_support::OpcBuilder& WithDiagram(test_support::OpcBuilder& builder, const QString& part, bool data = true) {
    // The folder is the part's first path segment plus "/diagrams/". So "ppt/slides/slide1.xml"
    // gives "ppt/diagrams/", and "xl/drawings/drawing1.xml" gives "xl/diagrams/". The targets
    // start with "/", so they are package-absolute.
    const QString folder = part.section('/', 0, 0) + "/diagrams/";
    builder
        .Relate(part, "rDr", "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing",
                "/" + folder + "drawing1.xml")
        .AddPart(folder + "drawing1.xml", kDiagramDrawing);
    // Without data, the drawing and its copy of the text are still present. The frame's "rDm" then
    // resolves to nothing.
    if (data)
        builder.Relate(part, "rDm", "diagramData", "/" + folder + "data1.xml")
            .AddPart(folder + "data1.xml", kDiagramData);
    // Returns the same builder, so the caller can chain Build.
    return builder;
}

// SmartArt text is slide text in a presentation, and object text in documents and workbooks.
TEST_F(EngineEndToEndTest, SmartArtTextIsCountedOnceFromItsDataModel) {
    // Two separate builders, because WithDiagram adds parts to the builder it is given, and the
    // cases need different parts.
    test_support::OpcBuilder slide = SlidePackage(SlideGraphicFrame(kDiagramUri, kDiagramIds));
    test_support::OpcBuilder slideWithoutData = SlidePackage(SlideGraphicFrame(kDiagramUri, kDiagramIds));
    test_support::OpcBuilder document = WordDocumentPackage(
        "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1' cy='1'/><wp:docPr id='1' name='Diagram'/><a:graphic>"
        "<a:graphicData uri='" +
        kDiagramUri + "'>" + kDiagramIds + "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>");
    const QByteArray main = "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' " + kRelationships;
    // One sheet with "Sheet words here" (3 words) in A1. The sheet's drawing holds the diagram
    // frame, so WithDiagram relates the diagram to the drawing part.
    test_support::OpcBuilder workbook;
    workbook.Relate("", "rId1", "officeDocument", "xl/workbook.xml")
        .AddPart("xl/workbook.xml", "<workbook " + main + "><sheets><sheet name='A' r:id='rW'/></sheets></workbook>")
        .Relate("xl/workbook.xml", "rW", "worksheet", "worksheets/sheet1.xml")
        .AddPart("xl/worksheets/sheet1.xml",
                 "<worksheet " + main +
                     "><sheetData><row r='1'><c r='A1' t='inlineStr'><is><t>Sheet words here</t></is></c></row>"
                     "</sheetData><drawing r:id='rD'/></worksheet>")
        .Relate("xl/worksheets/sheet1.xml", "rD", "drawing", "../drawings/drawing1.xml")
        .AddPart("xl/drawings/drawing1.xml",
                 "<xdr:wsDr xmlns:xdr='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing' " +
                     kDrawing +
                     "><xdr:twoCellAnchor><xdr:from/><xdr:to/><xdr:graphicFrame><xdr:nvGraphicFramePr/>"
                     "<a:graphic><a:graphicData uri='" +
                     kDiagramUri + "'>" + kDiagramIds +
                     "</a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/></xdr:twoCellAnchor>"
                     "</xdr:wsDr>");
    // "smartart.pptx" gets 3 slide words + 5 diagram words = 8 main words. "no-data.pptx" stays at
    // 3 even though its drawing holds "Plan the work", because the drawing's copy is never
    // counted. The word-processing and workbook cases count the 5 words as object text.
    const struct {
        const char* name;
        QByteArray content;
        uint32_t mainWords;
        uint32_t objectWords;
    } cases[] = {
        {"smartart.pptx", WithDiagram(slide, "ppt/slides/slide1.xml").Build(), 8, 0},
        {"no-data.pptx", WithDiagram(slideWithoutData, "ppt/slides/slide1.xml", false).Build(), 3, 0},
        {"smartart.docx", WithDiagram(document, "word/document.xml").Build(), 3, 5},
        {"smartart.xlsx", WithDiagram(workbook, "xl/drawings/drawing1.xml").Build(), 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test.ui.messages.clear();
        const CFileEntry* entry = Add(files.Write(c.name, c.content.toStdString()));
        ASSERT_TRUE(entry);
        // In every case no count may include the drawing's copy of "Plan the work" again.
        EXPECT_EQ(entry->mainCounts.words, c.mainWords);
        EXPECT_EQ(entry->objectCounts.words, c.objectWords);
        EXPECT_TRUE(test.ui.messages.empty());
    }
}

}  // namespace

// A 30 KB document that refers twice to one embedded document at each of 30 levels is left
// out by the budget of objects instead of opening 2^30 documents.
TEST_F(EngineEndToEndTest, NestedReferencesToOneEmbeddedDocumentStopAtTheObjectBudget) {
    // Namespaces for every level's document part.
    const QByteArray namespaces =
        "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
        "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
        "xmlns:o='urn:schemas-microsoft-com:office:office' xmlns:v='urn:schemas-microsoft-com:vml'";
    // The same paragraph is placed twice in each level, and both copies refer to 'rE'. Both
    // references therefore open one part.
    const QByteArray object =
        "<w:p><w:r><w:object><v:shape/><o:OLEObject Type='Embed' ProgID='Word.Document.12' r:id='rE'/>"
        "</w:object></w:r></w:p>";
    QByteArray level = test_support::MinimalWordPackage("bottom");
    // Each pass wraps the previous package as word/embeddings/inner.docx. One copy of the part is
    // stored per level, so the file grows only linearly. The references double at each level,
    // giving 2^30 paths to the innermost document.
    for (int depth = 0; depth < 30; ++depth)
        level = test_support::OpcBuilder()
                    .Relate("", "rId1", "officeDocument", "word/document.xml")
                    .AddPart("word/document.xml",
                             "<w:document " + namespaces + "><w:body>" + object + object + "</w:body></w:document>")
                    .Relate("word/document.xml", "rE", "package", "embeddings/inner.docx")
                    .AddPart("word/embeddings/inner.docx", level)
                    .Build();
    const std::string path = files.Write("nested.docx", level.toStdString());
    // The whole file is left out, not counted in part.
    EXPECT_EQ(Add(path), nullptr);
    ASSERT_FALSE(test.ui.messages.empty());
    // Only the last message is checked, and it must name the object limit.
    EXPECT_NE(test.ui.messages.back().text.find("more than 1000 embedded objects"), std::string::npos)
        << test.ui.messages.back().text;
}
