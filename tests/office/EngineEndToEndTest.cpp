#include <gtest/gtest.h>

#include <filesystem>

#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "office/CountingEnvironment.h"
#include "support/CompoundFileBuilder.h"
#include "support/OdfPackages.h"
#include "support/OfficePackages.h"
#include "support/OpcBuilder.h"
#include "support/TestEnvironment.h"

namespace {

// Files counted through the file list by our own office engine, as the programs count them.
class EngineEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(counting.Start());
        test.countingRegistry = &counting.Registry();
        test.textCounting = &counting.TextCounting();
    }

    const CFileEntry* Add(const std::string& path) {
        test.AddPath(document, path);
        const auto& list = document.GetList();
        for (size_t i = 0; i < list.Size(); ++i)
            if (list.At(i).GetPath() == path) return &list.At(i);
        return nullptr;
    }

    CTestEnvironment test;
    CCountingEnvironment counting{test.ui, false};
    CLexitallyDoc document;
    CTempDir files;
};

TEST_F(EngineEndToEndTest, EverySampleIsCountedOrLeftOutWithAMessageNamingIt) {
    for (const char* folder :
         {"doc", "docx", "odp", "ods", "odt", "potx", "ppsx", "ppt", "pptm", "pptx", "rtf", "xls", "xlsx", "xltx"}) {
        for (const auto& file : std::filesystem::directory_iterator(SamplePath(folder))) {
            if (file.path().extension() == ".tsv" || file.path().extension() == ".md") continue;
            const std::string name = file.path().filename().string();
            test.ui.messages.clear();
            const CFileEntry* entry = Add(file.path().string());
            if (entry) continue;
            ASSERT_FALSE(test.ui.messages.empty()) << name;
            EXPECT_EQ(test.ui.messages.back().text.rfind(FileIgnoredPrefix(name), 0), 0u) << name;
        }
    }
}

TEST_F(EngineEndToEndTest, WordDocumentsKeepNotesApartAndOnlyDocGetsLayoutFigures) {
    const CFileEntry* docx = Add(SamplePath("docx/Open-XML-SDK__endnote.docx"));
    ASSERT_TRUE(docx);
    EXPECT_GT(docx->mainCounts.words, 0u);
    EXPECT_GT(docx->objectCounts.words, 0u);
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
    EXPECT_EQ(entry->mainCounts.words, 18u);
    EXPECT_GT(entry->objectCounts.words, 0u);
    EXPECT_TRUE(test.ui.messages.empty());
}

TEST_F(EngineEndToEndTest, SpreadsheetTextIsCountedAsMainText) {
    const CFileEntry* entry = Add(SamplePath("xlsx/poi__50299.xlsx"));
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->mainCounts.words, 0u);
    EXPECT_EQ(entry->objectCounts.Format(), "0\t0\t0\t0\t0\t0");
}

// Each checked once by hand against the text of the file's XML: the cells' strings, the
// frames of every slide and notes page, and the footers that the slides name.
TEST_F(EngineEndToEndTest, TemplatesSlideShowsMacroAndOpenDocumentVariantsAreCounted) {
    const struct {
        const char* sample;
        uint64_t words;
        uint64_t characters;
    } cases[] = {
        {"ods/poi__SampleSS.ods", 32, 125},    {"odp/tika__testODP_NPE.odp", 2038, 11515},
        {"xltx/poi__test.xltx", 1, 4},         {"ppsx/poi__testPPT.ppsx", 45, 236},
        {"pptm/poi__SimpleMacro.pptm", 6, 31}, {"potx/poi__bug59273.potx", 0, 0},
    };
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
    const auto object = [](const char* folder) {
        return QByteArray("<draw:frame text:anchor-type='paragraph'><draw:object xlink:href='./") + folder +
               "'/></draw:frame>";
    };
    const QByteArray entries = OdfFolderEntry("Object 1", kOdtMediaType) +
                               OdfFolderEntry("Object 1/Object 4", kOdtMediaType) +
                               OdfFolderEntry("Object 2", kOdsMediaType) +
                               OdfFolderEntry("Object 3", "application/vnd.oasis.opendocument.chart");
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
    for (auto* zip : {&text, &slides}) addObjects(*zip);

    for (const auto& [name, zip] : {std::pair{"host.odt", &text}, std::pair{"host.odp", &slides}}) {
        const CFileEntry* entry = Add(files.Write(name, zip->Build().toStdString()));
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->mainCounts.words, 2u) << name;
        EXPECT_EQ(entry->objectCounts.words, 6u) << name;
    }
    EXPECT_TRUE(test.ui.messages.empty());
}

TEST_F(EngineEndToEndTest, SparseSheetIsCountedFromFilledCellToFilledCell) {
    const QByteArray rows =
        "<row r='1'><c r='A1' t='inlineStr'><is><t>first</t></is></c></row>"
        "<row r='1048576'><c r='XFD1048576' t='inlineStr'><is><t>last</t></is></c></row>";
    const CFileEntry* entry = Add(files.Write("sparse.xlsx", test_support::MinimalWorkbookPackage(rows).toStdString()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mainCounts.words, 2u);
}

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
    };
    for (const auto& c : cases) {
        test.ui.messages.clear();
        const std::string path = files.Write(c.name, c.content.toStdString());
        EXPECT_FALSE(Add(path)) << c.name;
        ASSERT_EQ(test.ui.messages.size(), 1u) << c.name;
        const std::string& text = test.ui.messages[0].text;
        // The reason alone, in the reader's words, without an error code.
        if (c.reason) {
            EXPECT_EQ(text, FileIgnoredPrefix(c.name) + c.reason + ".");
        } else {
            EXPECT_EQ(text.rfind(FileIgnoredPrefix(c.name) + "The ", 0), 0u) << text;
        }
    }
}

// A file of 0 bytes passes every test of content; one with a document's extension holds no
// document and is left out, while an empty text is still an empty text.
TEST_F(EngineEndToEndTest, EmptyDocumentFilesAreLeftOutAsEmpty) {
    for (const char* name : {"empty.docx", "empty.odt", "empty.doc", "empty.xlsx", "empty.pptx", "empty.pdf"}) {
        test.ui.messages.clear();
        EXPECT_FALSE(Add(files.Write(name, ""))) << name;
        ASSERT_EQ(test.ui.messages.size(), 1u) << name;
        EXPECT_EQ(test.ui.messages[0].text, FileIgnoredPrefix(name) + "The file is empty.");
    }
    test.ui.messages.clear();
    const CFileEntry* text = Add(files.Write("empty.txt", ""));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->mainCounts.words, 0u);
    EXPECT_TRUE(test.ui.messages.empty());
}

TEST_F(EngineEndToEndTest, PlainTextIsCountedThroughTheWordProcessor) {
    const CFileEntry* entry = Add(files.Write("note.txt", "Three little words\r\nand four more here\r\n"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mainCounts.words, 7u);
    EXPECT_EQ(entry->mainCounts.textLines, 2u);
}

}  // namespace

// A 30 KB document that refers twice to one embedded document at each of 30 levels is left
// out by the budget of objects instead of opening 2^30 documents.
TEST_F(EngineEndToEndTest, NestedReferencesToOneEmbeddedDocumentStopAtTheObjectBudget) {
    const QByteArray namespaces =
        "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
        "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
        "xmlns:o='urn:schemas-microsoft-com:office:office' xmlns:v='urn:schemas-microsoft-com:vml'";
    const QByteArray object =
        "<w:p><w:r><w:object><v:shape/><o:OLEObject Type='Embed' ProgID='Word.Document.12' r:id='rE'/>"
        "</w:object></w:r></w:p>";
    QByteArray level = test_support::MinimalWordPackage("bottom");
    for (int depth = 0; depth < 30; ++depth)
        level = test_support::OpcBuilder()
                    .Relate("", "rId1", "officeDocument", "word/document.xml")
                    .AddPart("word/document.xml",
                             "<w:document " + namespaces + "><w:body>" + object + object + "</w:body></w:document>")
                    .Relate("word/document.xml", "rE", "package", "embeddings/inner.docx")
                    .AddPart("word/embeddings/inner.docx", level)
                    .Build();
    const std::string path = files.Write("nested.docx", level.toStdString());
    EXPECT_EQ(Add(path), nullptr);
    ASSERT_FALSE(test.ui.messages.empty());
    EXPECT_NE(test.ui.messages.back().text.find("more than 1000 embedded objects"), std::string::npos)
        << test.ui.messages.back().text;
}
