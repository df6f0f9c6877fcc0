#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "office/CountingEnvironment.h"
#include "support/CompoundFileBuilder.h"
#include "support/OfficePackages.h"
#include "support/OpcBuilder.h"
#include "support/TestEnvironment.h"

namespace {

// A word-processing package whose one paragraph embeds an object of this class and data.
QByteArray DocumentEmbedding(const char* progId, const char* relationshipType, const QString& name,
                             const QByteArray& data) {
    const QByteArray object =
        "<w:p><w:r><w:t>Text</w:t></w:r><w:r><w:object><v:shape/><o:OLEObject Type='Embed' "
        "ProgID='" +
        QByteArray(progId) + "' r:id='rIdX'/></w:object></w:r></w:p>";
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
    for (const char* folder : {"doc", "docx", "odt", "ppt", "pptx", "rtf", "xls", "xlsx", "xlsb"}) {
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

// Words of the samples' cells and comments, read off their records by hand.
TEST_F(EngineEndToEndTest, BinaryWorkbooksAreCountedAloneAndEmbedded) {
    const CFileEntry* simple = Add(SamplePath("xlsb/poi__Simple.xlsb"));
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->mainCounts.words, 12u);
    const CFileEntry* comments = Add(SamplePath("xlsb/poi__comments.xlsb"));
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->mainCounts.words, 22u);

    QFile sample(QString::fromStdString(SamplePath("xlsb/poi__Simple.xlsb")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray docx =
        DocumentEmbedding("Excel.SheetBinaryMacroEnabled.12", "package", "book.xlsb", sample.readAll());
    const CFileEntry* entry = Add(files.Write("embedding.docx", docx.toStdString()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->objectCounts.words, 12u);
}

// The same words for an embedded object of a version we cannot read as for the file itself.
TEST_F(EngineEndToEndTest, AnUnsupportedEmbeddedObjectIsNamedAsItsFileIs) {
    const QByteArray docx = DocumentEmbedding("Excel.Sheet.8", "oleObject", "old.bin",
                                              QByteArray("\x09\x04\x06\x00\x00\x00\x10\x00\x00\x00", 10));
    Add(files.Write("embedding.docx", docx.toStdString()));
    std::string texts;
    for (const auto& message : test.ui.messages) texts += message.text + "|";
    EXPECT_NE(texts.find("Excel 2.x-4.0 worksheets are not supported"), std::string::npos) << texts;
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
