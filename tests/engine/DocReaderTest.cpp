/*
 * Tests ReadDocDocument and ReadWord2Document, which turn Word binary documents into a
 * WordDocumentModel of stories, sections, shapes and stored counts. Most cases build a document
 * with DocFileBuilder or Word6DocBuilder, open it through CompoundFile, and compare the model's
 * text with what the document shows. Field codes, deleted and hidden text, and control characters
 * are left out or mapped. Damaged and unsupported documents must raise a DocumentError with a
 * plain reason. Real samples are checked for their objects, headers and stored counts, against
 * antiword's word counts where antiword is installed, and against LibreOffice's counts for the
 * Word 6 samples.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/doc/DocReader.h"
#include "text/TextStatistics.h"
#include "support/DocFileBuilder.h"
#include "support/Word6DocBuilder.h"
#include "support/DocumentErrorOf.h"

using engine::CompoundFile;
using engine::DocumentError;
using engine::ReadDocDocument;
using engine::ReadWord2Document;
using engine::WordDocumentModel;
using test_support::CompoundFileBuilder;
using test_support::DocFaults;
using test_support::DocFileBuilder;
using test_support::DocumentErrorOf;

namespace {

// Builds the document's bytes, opens them as a compound file, and reads the Word model from it.
WordDocumentModel Read(const DocFileBuilder& builder) { return ReadDocDocument(CompoundFile(builder.Build())); }

const QString kRealDocs = QStringLiteral(LEXITALLY_FIXTURES_DIR "/samples/real/doc");
// These Word 6 samples are left out of the antiword comparison and counted by
// CountsTheWord6Samples instead.
const QStringList kWord6Samples = {"poi__Word6_sections.doc", "poi__TestMickey.doc", "poi__Bug49933.doc"};

}  // namespace

TEST(DocReader, StoriesAreDividedByTheDocumentsOwnLengthsWhateverTheTextStorage) {
    // Each story must come out the same under Compressed, Unicode and Mixed text storage.
    for (auto storage : {DocFileBuilder::TextStorage::Compressed, DocFileBuilder::TextStorage::Unicode,
                         DocFileBuilder::TextStorage::Mixed}) {
        SCOPED_TRACE(static_cast<int>(storage));
        const WordDocumentModel model = Read(DocFileBuilder()
                                                 .Storage(storage)
                                                 .Body("Body text\x02 here\r")
                                                 .Footnotes({"\x02 First note\r", "\x02 Second\r"})
                                                 .Comments("\x05 not in the model\r")
                                                 .Endnotes({"\x02 Closing words\r"})
                                                 .TextBoxes({{"Box text\r"}, {"Gone\r", true}, {"\r"}})
                                                 .HeaderTextBoxes({{"Header box\r"}}));
        // The 0x02 characters are dropped from the body and the notes alike, and the comment story
        // does not reach the model.
        EXPECT_EQ(model.body, "Body text here\r");
        EXPECT_EQ(model.footnotes, std::vector<QString>({" First note\r", " Second\r"}));
        EXPECT_EQ(model.endnotes, std::vector<QString>({" Closing words\r"}));
        ASSERT_EQ(model.shapes.size(), 2u);  // the reusable box is a deleted one
        EXPECT_EQ(model.shapes[0].type, engine::kWordShapeTextBox);
        EXPECT_EQ(model.shapes[0].text, "Box text\r");
        // The first box keeps its text; the box holding only a paragraph mark stays a shape, with
        // hasText false.
        EXPECT_TRUE(model.shapes[0].hasText);
        EXPECT_FALSE(model.shapes[1].hasText);
        ASSERT_EQ(model.headerFooterShapes.size(), 1u);
        EXPECT_EQ(model.headerFooterShapes[0].text, "Header box\r");
        ASSERT_EQ(model.sections.size(), 1u);
        // No header stories are given, so the section's first header does not exist.
        EXPECT_FALSE(model.sections[0].headers[0].exists);
    }
}

TEST(DocReader, CharactersFollowTheModelsConventions) {
    const WordDocumentModel model = Read(DocFileBuilder()
                                             .Storage(DocFileBuilder::TextStorage::Unicode)
                                             .Body(QString::fromUtf16(u"a\x07"
                                                                      u"b\x0B"
                                                                      u"c\x0C"
                                                                      u"d\x0E"
                                                                      u"e\tf\x1E"
                                                                      u"g\x1Fh\x05i\x08j\x01k\r")));
    // As the expectation shows, 0x07 becomes \r, 0x0B becomes \v, 0x0C and 0x0E become \f, 0x1E
    // becomes U+2011, and 0x1F, 0x05, 0x08 and 0x01 are dropped.
    EXPECT_EQ(model.body, QString::fromUtf16(u"a\rb\vc\fd\fe\tf\u2011ghijk\r"));
    ASSERT_EQ(model.inlineShapes.size(), 1u);  // an anchor outside an object field is a picture
    EXPECT_EQ(model.inlineShapes[0].type, engine::kInlinePicture);

    // Text stored 8-bit must still give back the curly quotes and the euro sign.
    const WordDocumentModel compressed =
        Read(DocFileBuilder().Body(QString::fromUtf16(u"\u201Cquoted\u201D \u20AC5\r")));
    EXPECT_EQ(compressed.body, QString::fromUtf16(u"\u201Cquoted\u201D \u20AC5\r"));
}

TEST(DocReader, FieldCodesAreLeftOutAndResultsKept) {
    // Only a field's result, between its separator and end mark, is kept. Its code is dropped,
    // along with any result nested inside that code. A field with no result leaves nothing, and
    // unmatched separators and end marks vanish. Everything after a field that never ends is
    // dropped, including the paragraph mark. EQ fields with \o show their base text when no result
    // is stored, but \f leaves nothing.
    const struct {
        const char* stored;
        const char* text;
    } cases[] = {
        {"Page \x13 PAGE \x14"
         "3\x15 of 9\r",
         "Page 3 of 9\r"},
        {"\x13 IF \x13 inner \x14x\x15 = 1 \x14"
         "yes\x15\r",
         "yes\r"},
        {"a\x13 outer \x13 inner \x14"
         "hidden result\x15 \x14"
         "shown\x15"
         "b\r",
         "ashownb\r"},
        {"\x13 TOC \x15"
         "after\r",
         "after\r"},
        {"stray\x14 marks\x15\r", "stray marks\r"},
        {"open \x13 field code never closed\r", "open "},
        // Ruby as an equation field: its base text shows where no result is stored.
        {"a \x13 EQ \\* jc2 \\* \"MS Mincho\" \\o\\ad(\\s\\up 11(kan ji),Kanji)\x15 b\r", "a Kanji b\r"},
        {"\x13 EQ \\o\\ac(\\s\\up 9(r),base)\x14\x15\r", "base\r"},
        {"\x13 EQ \\o(\\s\\up 9(r),base)\x14"
         "kept\x15\r",
         "kept\r"},
        {"\x13 EQ \\f(1,2)\x15"
         "x\r",
         "x\r"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(DocFileBuilder().Body(c.stored)).body, c.text) << c.stored;
}

// Stories are decoded a few thousand characters at a time: a field, a piece boundary (Mixed)
// and a note story must come through the stretches whole.
TEST(DocReader, LongStoriesReadAcrossDecodedStretches) {
    // Each "word " is 5 characters, so words is 5000 characters and the body over 14,000.
    const QString words = QString("word ").repeated(1000);
    const QString before = words.left(4090);  // the field's code crosses the first stretch's end
    const QString stored = before +
                           "\x13 PAGE \x14"
                           "3\x15" +
                           words + words + "\r";
    for (auto storage : {DocFileBuilder::TextStorage::Compressed, DocFileBuilder::TextStorage::Unicode,
                         DocFileBuilder::TextStorage::Mixed}) {
        SCOPED_TRACE(static_cast<int>(storage));
        const WordDocumentModel model =
            Read(DocFileBuilder().Storage(storage).Body(stored).Footnotes({"\x02 " + words + "\r"}));
        // The field becomes its result, 3; everything else arrives unchanged.
        EXPECT_EQ(model.body, before + "3" + words + words + "\r");
        EXPECT_EQ(model.footnotes, std::vector<QString>({" " + words + "\r"}));
    }
}

// The deletion mark toggles like hidden text: 0x81 is the opposite of the style's value, which
// no style here turns on, so the text is deleted; 0x80 keeps the style's value.
TEST(DocReader, DeletedRevisionsAreLeftOut) {
    const struct {
        quint8 operand;
        const char* text;
    } cases[] = {{1, "keep keep\r"}, {0x81, "keep keep\r"}, {0x80, "keep gone keep\r"}, {0, "keep gone keep\r"}};
    for (const auto& c : cases) {
        // One paragraph style with no base and no properties leaves deletion off, so 0x80 and 0
        // keep "gone ", characters 5 to 10, while 1 and 0x81 remove it.
        const WordDocumentModel model =
            Read(DocFileBuilder()
                     .Body("keep gone keep\r")
                     .Styles({{true, 0x0FFF, {}}})
                     .CharacterProperties(5, 10, DocFileBuilder::DeletedProperties(c.operand)));
        EXPECT_EQ(model.body, c.text) << "operand " << int(c.operand);
    }
}

TEST(DocReader, HiddenTextIsLeftOutButItsMarksStay) {
    const struct {
        const char* stored;
        qint64 hiddenStart, hiddenEnd;
        quint8 operand;  // 1 on, 0 off; 0x80 as the style, 0x81 its opposite: styles are not read, so shown
        const char* text;
    } cases[] = {
        {"keep hidden keep\r", 5, 12, 1, "keep keep\r"},
        {"keep shown keep\r", 5, 11, 0x81, "keep shown keep\r"},
        {"keep shown keep\r", 5, 11, 0x80, "keep shown keep\r"},
        {"keep shown keep\r", 5, 11, 0, "keep shown keep\r"},
        {"one\rtwo\rthree\r", 4, 8, 1, "one\r\rthree\r"},  // the paragraph mark stays
        {"a \x13 PAGE \x14"
         "7\x15 b\r",
         2, 12, 1, "a  b\r"},  // so do a field's marks
    };
    // Ranges are half-open: 5 to 12 covers "hidden " in the first case. In the field case, 2 to 12
    // spans from the field's begin mark to its end mark; the marks stay, so the field is still
    // parsed, and its hidden result 7 does not show, leaving "a  b".
    for (const auto& c : cases) {
        const WordDocumentModel model = Read(DocFileBuilder().Body(c.stored).CharacterProperties(
            c.hiddenStart, c.hiddenEnd, DocFileBuilder::HiddenProperties(c.operand)));
        EXPECT_EQ(model.body, c.text) << c.stored << " operand " << int(c.operand);
    }
}

TEST(DocReader, TextHiddenByItsStyleIsLeftOut) {
    using Style = DocFileBuilder::Style;
    constexpr quint16 kNoBase = 0x0FFF;
    // 0 Normal; 1 a hidden paragraph style; 2 a style based on it; 3 a character style that
    // hides; 4 a character style that turns hidden text over.
    const std::vector<Style> styles{
        {true, kNoBase, {}},
        {true, 0, DocFileBuilder::HiddenProperties(1)},
        {true, 1, {}},
        {false, kNoBase, DocFileBuilder::HiddenProperties(1)},
        {false, kNoBase, DocFileBuilder::HiddenProperties(0x81)},
    };
    //                      0    5    10    16     23
    const QString body = "shown\rgone\rgone2\rshown\rtext\r";
    // Each call builds the same body and styles and lets format add only the formatting under
    // test.
    const auto read = [&](const std::function<void(DocFileBuilder&)>& format) {
        DocFileBuilder builder;
        builder.Body(body).Styles(styles);
        format(builder);
        return Read(builder).body;
    };
    // Paragraphs 6 to 11 and 11 to 17 use the hidden style and the style based on it, so both lose
    // their words and keep only their paragraph marks.
    EXPECT_EQ(read([](DocFileBuilder& b) {
                  b.ParagraphStyle(0, 6, 0).ParagraphStyle(6, 11, 1).ParagraphStyle(11, 17, 2).ParagraphStyle(17, 28,
                                                                                                              0);
              }),
              "shown\r\r\rshown\rtext\r");
    // In a hidden paragraph, a run that turns the style over shows; a character style hides
    // in a shown one, and one that turns it over shows in a hidden one.
    EXPECT_EQ(read([](DocFileBuilder& b) {
                  // Paragraph 0 is hidden, but its run 0 to 5 turns hiding over and shows. "gone"
                  // at 6 to 10 takes character style 3 and hides. "gone2" takes style 4 in a
                  // hidden paragraph and shows. "text" at 23 to 27 is turned over in a shown
                  // paragraph and hides.
                  b.ParagraphStyle(0, 6, 1)
                      .ParagraphStyle(6, 11, 0)
                      .ParagraphStyle(11, 17, 1)
                      .ParagraphStyle(17, 28, 0)
                      .CharacterProperties(0, 5, DocFileBuilder::HiddenProperties(0x81))
                      .CharacterProperties(6, 10, DocFileBuilder::CharacterStyleProperties(3))
                      .CharacterProperties(11, 16, DocFileBuilder::CharacterStyleProperties(4))
                      .CharacterProperties(23, 27, DocFileBuilder::HiddenProperties(0x81));
              }),
              "shown\r\rgone2\rshown\r\r");
}

TEST(DocReader, HeadersAndFootersBySectionWithEmptyStoriesLinkedToThePrevious) {
    // Per section: even header, odd header, even footer, odd footer, first header, first footer.
    const WordDocumentModel model = Read(DocFileBuilder()
                                             .Body("one\ftwo\r")
                                             .Sections(2)
                                             .HeaderStories({"", "Header one\r", "", "Footer one\r", "First\r", "", "",
                                                             "", "", "Footer two\r", "", ""}));
    // As the checks show, model index 0 holds the odd story, 1 the first-page story and 2 the even
    // story; section one's even header story is empty, so that header does not exist.
    ASSERT_EQ(model.sections.size(), 2u);
    const engine::WordSection& first = model.sections[0];
    EXPECT_EQ(first.headers[0].text, "Header one\r");
    EXPECT_TRUE(first.headers[0].exists);
    EXPECT_EQ(first.headers[1].text, "First\r");
    EXPECT_FALSE(first.headers[2].exists);
    EXPECT_EQ(first.footers[0].text, "Footer one\r");
    EXPECT_FALSE(first.footers[0].linkToPrevious);

    // Section two's header stories are all empty, so each header links to section one's and, at
    // index 0, takes over its text; the even header links too but still does not exist.
    const engine::WordSection& second = model.sections[1];
    EXPECT_TRUE(second.headers[0].linkToPrevious);
    EXPECT_TRUE(second.headers[0].exists);
    EXPECT_EQ(second.headers[0].text, "Header one\r");
    EXPECT_TRUE(second.headers[2].linkToPrevious);
    EXPECT_FALSE(second.headers[2].exists);
    // Section two's odd footer story has text, so that footer stands on its own.
    EXPECT_EQ(second.footers[0].text, "Footer two\r");
    EXPECT_FALSE(second.footers[0].linkToPrevious);
}

TEST(DocReader, InlineObjectsTakeTheirClassAndDataFromTheObjectPool) {
    // Objects: embedded with its storage number on the anchor, embedded as a package with the
    // number on the separator, embedded without a storage, linked.
    const QString body = QStringLiteral(
        "\x13 EMBED Excel.Sheet.8 \x14\x01\x15 a \x13 EMBED Word.Document.12 \x14\x01\x15"
        " b \x13 EMBED Equation.3 \x14\x01\x15 c "
        "\x13 LINK Excel.Sheet.8 \"book.xls\" \\a \x14\x01\x15\r");
    // The first 0x01 is the Excel field's result, and the separator after it belongs to the second
    // field, so storage 1234 is named on an anchor and 77 on a separator.
    const qint64 firstAnchor = body.indexOf(u'\x01');
    const qint64 secondSeparator = body.indexOf(u'\x14', firstAnchor);
    const WordDocumentModel model =
        Read(DocFileBuilder()
                 .Body(body)
                 .CharacterProperties(firstAnchor, firstAnchor + 1, DocFileBuilder::OleObjectProperties(1234))
                 .CharacterProperties(secondSeparator, secondSeparator + 1, DocFileBuilder::OleObjectProperties(77))
                 .Stream("ObjectPool/_1234/\001CompObj", DocFileBuilder::CompObj("Excel.Sheet.8"))
                 .Stream("ObjectPool/_1234/Workbook", "workbook records")
                 .Stream("ObjectPool/_77/\001CompObj", DocFileBuilder::CompObj("Word.Document.12"))
                 .Stream("ObjectPool/_77/Package", "PK zip package")
                 .Stream("ObjectPool/_5/Workbook", "not referenced"));
    // All codes are dropped and the 0x01 results vanish, leaving only the text between fields.
    EXPECT_EQ(model.body, " a  b  c \r");
    // Four fields give four shapes; the storage _5 is named by no field and adds none.
    ASSERT_EQ(model.inlineShapes.size(), 4u);

    const auto& sheet = model.inlineShapes[0];
    EXPECT_EQ(sheet.type, engine::kInlineEmbeddedOle);
    EXPECT_EQ(sheet.ole->progId, "Excel.Sheet.8");
    // For the storage holding a Workbook, the object's data is a compound file of that storage.
    EXPECT_EQ(CompoundFile(sheet.ole->data).ReadStream("Workbook"), "workbook records");

    EXPECT_EQ(model.inlineShapes[1].ole->progId, "Word.Document.12");
    // When the storage holds a Package stream, the data is that stream's bytes.
    EXPECT_EQ(model.inlineShapes[1].ole->data, "PK zip package");

    EXPECT_EQ(model.inlineShapes[2].type, engine::kInlineEmbeddedOle);
    // With no storage, the class comes from the field code and the data stays empty.
    EXPECT_EQ(model.inlineShapes[2].ole->progId, "Equation.3");
    EXPECT_TRUE(model.inlineShapes[2].ole->data.isEmpty());

    const auto& link = model.inlineShapes[3];
    // A LINK field gives a linked object, with its class again taken from the code.
    EXPECT_EQ(link.type, engine::kInlineLinkedOle);
    EXPECT_TRUE(link.ole->linked);
    EXPECT_EQ(link.ole->progId, "Excel.Sheet.8");
}

TEST(DocReader, StoredStatisticsComeFromTheSummaryInformation) {
    // Property 14 in SummaryInformation gives the pages; 5 and 6 in DocumentSummaryInformation
    // give the lines and paragraphs.
    const WordDocumentModel model =
        Read(DocFileBuilder()
                 .Body("text\r")
                 .Stream("\005SummaryInformation", CompoundFileBuilder::PropertySetStream({{14, 3}, {15, 900}}))
                 .Stream("\005DocumentSummaryInformation", CompoundFileBuilder::PropertySetStream({{5, 40}, {6, 12}})));
    EXPECT_EQ(model.storedPages, 3);
    EXPECT_EQ(model.storedLines, 40);
    EXPECT_EQ(model.storedParagraphs, 12);

    // Without the property streams, none of the three stored counts holds a value.
    const WordDocumentModel bare = Read(DocFileBuilder().Body("text\r"));
    EXPECT_FALSE(bare.storedPages || bare.storedLines || bare.storedParagraphs);
}

TEST(DocReader, UnsupportedAndDamagedDocumentsEndInAClearError) {
    // Seventy field begins, one inside the next, with no end marks.
    const QString deepFields = QString(70, u'\x13') + QStringLiteral("x\r");
    // Flags 0x0100 and 0x8100 both give the encryption message. A main story length of 1,000,000
    // exceeds the stored text of one character and a mark. A Word 6 stream cut to 0x200 bytes
    // gives an invalid header.
    const struct {
        const char* name;
        std::function<QByteArray()> file;
        const char* reason;
    } cases[] = {
        {"before Word 6", [] { return DocFileBuilder().Body("x\r").Version(100).Build(); },
         "Word documents older than Word 6.0 are not supported."},
        {"Word 6 block cut short",
         [] {
             return CompoundFileBuilder()
                 .Stream("WordDocument", test_support::Word6DocBuilder().Body("x\r").WordDocumentStream().left(0x200))
                 .Build();
         },
         "its Word document header is invalid"},
        {"encrypted", [] { return DocFileBuilder().Body("x\r").Flags(0x0100).Build(); }, "The document is encrypted."},
        {"obfuscated", [] { return DocFileBuilder().Body("x\r").Flags(0x8100).Build(); }, "The document is encrypted."},
        {"empty file", [] { return QByteArray(); }, "The file is empty."},
        {"no WordDocument stream", [] { return CompoundFileBuilder().Stream("Book", "x").Build(); },
         "\"WordDocument\" is missing"},
        {"no table stream",
         [] { return DocFileBuilder().Body("x\r").Faults(DocFaults().WithoutTableStream()).Build(); },
         "\"1Table\" is missing"},
        {"text longer than the pieces",
         [] { return DocFileBuilder().Body("x\r").Faults(DocFaults().WithMainStoryLength(1'000'000)).Build(); },
         "longer than the text it stores"},
        {"piece past the stream",
         [] {
             return DocFileBuilder()
                 .Body("x\r")
                 .Faults(DocFaults().WithFirstPieceOffset(0x40000000 | 2'000'000))
                 .Build();
         },
         "runs past the end of its stream"},
        {"notes out of order",
         [] {
             return DocFileBuilder()
                 .Body("x\r")
                 .Footnotes({"a\r", "b\r"})
                 .Faults(DocFaults().WithNotePositionsBackwards())
                 .Build();
         },
         "out of order"},
        {"fields nested too deeply", [&] { return DocFileBuilder().Body(deepFields).Build(); }, "nested too deeply"},
    };
    // Each file is built inside its own case, and reading it must raise a DocumentError whose text
    // contains the reason.
    for (const auto& c : cases)
        EXPECT_NE(DocumentErrorOf([&] { ReadDocDocument(CompoundFile(c.file())); }).find(c.reason), std::string::npos)
            << c.name;
}

TEST(DocReader, RealDocumentKeepsItsObjectsHeadersAndStoredCounts) {
    // The first object is named MSDraw; the second is an embedded Word document that itself reads
    // as a non-empty document.
    const WordDocumentModel model = ReadDocDocument(CompoundFile::FromFile(kRealDocs + "/poi__53379.doc"));
    ASSERT_EQ(model.inlineShapes.size(), 2u);
    EXPECT_EQ(model.inlineShapes[0].ole->progId, "MSDraw");
    const auto& embedded = model.inlineShapes[1].ole;
    EXPECT_EQ(embedded->progId, "Word.Document.8");
    // The embedded document opens as a Word document of its own.
    EXPECT_FALSE(ReadDocDocument(CompoundFile(embedded->data)).body.isEmpty());
    EXPECT_EQ(model.sections.size(), 8u);
    EXPECT_EQ(model.storedLines, 281);
    EXPECT_EQ(model.storedParagraphs, 67);
    EXPECT_EQ(model.storedPages, 1);

    // The footer must begin with its curly apostrophe, U+2019, intact.
    const WordDocumentModel french = ReadDocDocument(CompoundFile::FromFile(kRealDocs + "/poi__Bug50936_2.doc"));
    EXPECT_TRUE(french.sections[0].footers[0].text.startsWith(QString::fromUtf16(u"Pistes d\u2019exploitations")));
}

namespace {

// Counts runs of non-whitespace: simplified collapses all whitespace to single spaces, so
// splitting on a space finds each word.
int WordCount(const QString& text) {
    return static_cast<int>(text.simplified().split(u' ', Qt::SkipEmptyParts).size());
}

// antiword's text as the document holds it: without the table borders, picture placeholders
// and list numbers and bullets that antiword draws.
QString AntiwordText(const QString& path) {
    // Asks antiword for UTF-8 text with a line width of 10000, and waits up to 60 seconds for it
    // to finish.
    QProcess antiword;
    antiword.start("antiword", {"-m", "UTF-8.txt", "-w", "10000", path});
    antiword.waitForFinished(60000);
    QString text = QString::fromUtf8(antiword.readAllStandardOutput());
    // Table bars and picture placeholders become spaces, so neighbouring words stay apart without
    // counting as words themselves.
    text.replace(u'|', u' ').replace(QStringLiteral("[pic]"), QStringLiteral(" "));
    // A dash, bullet, letter o, or number with a point at the start of a line, followed by
    // whitespace, counts as a list marker.
    static const QRegularExpression listMarker(QStringLiteral("^\\s*(-|\u2022|o|\\d+\\.)\\s"),
                                               QRegularExpression::MultilineOption);
    return text.replace(listMarker, QStringLiteral(" "));
}

}  // namespace

TEST(DocReader, BodyWordsAgreeWithAntiwordForRealDocuments) {
    // Skipped rather than failed where antiword cannot be found.
    if (QStandardPaths::findExecutable("antiword").isEmpty()) GTEST_SKIP() << "antiword is not installed";
    int compared = 0;
    int agreeing = 0;
    for (const QString& name : QDir(kRealDocs).entryList({"*.doc"}, QDir::Files)) {
        if (kWord6Samples.contains(name)) continue;  // antiword does not read them; compared below
        const QString path = kRealDocs + "/" + name;
        WordDocumentModel model;
        model = ReadDocDocument(CompoundFile::FromFile(path));
        // antiword shows the text that a paragraph style hides: poi__53379 keeps 408 words of
        // template instructions in its "Hidden Text" style (LibreOffice hides the same words).
        const int hiddenByStyle = name == "poi__53379.doc" ? 408 : 0;
        const int ours = WordCount(model.body) + hiddenByStyle;
        const int reference = WordCount(AntiwordText(path));
        // Agreement is a difference of at most 2% of the larger count; for example, 980 against
        // 1000 agrees, and 979 does not.
        const bool agrees = std::abs(ours - reference) <= 0.02 * std::max(ours, reference);
        agreeing += agrees ? 1 : 0;
        ++compared;
        // Each file's counts go into the test report as ours/antiword's, and disagreements are
        // also printed.
        RecordProperty(name.toStdString(), QStringLiteral("%1/%2").arg(ours).arg(reference).toStdString());
        if (!agrees) std::cout << name.toStdString() << ": " << ours << " words, antiword " << reference << "\n";
    }
    ASSERT_GT(compared, 0);
    // At least one file must have been compared, and at least nine in ten of those must agree.
    EXPECT_GE(agreeing, 0.9 * compared) << agreeing << " of " << compared << " agree";
}

TEST(DocReader, ReadsWord6TextInItsCodePageWithoutDeletedAndHiddenText) {
    using test_support::Word6DocBuilder;
    // The hidden entry follows bold and the variable-size picture entry, so the reader finds it
    // only if it steps over each entry by its own size.
    const QByteArray bold = "\x55\x01", deleted = "\x41\x01", hidden = "\x5C\x01";
    const QByteArray picture("\x44\x04\x01\x00\x00\x00", 6);  // of variable size
    const struct {
        const char* name;
        Word6DocBuilder document;
        QString body;
    } cases[] = {
        {"Western",
         Word6DocBuilder().Body("Gr\xFC\xDF"
                                "e \x93x\x94\r"),
         u"Grüße “x”\r"_qs},
        {"Cyrillic", Word6DocBuilder().Language(0x0419).Body("\xCF\xF0\xE8\xE2\xE5\xF2\r"), u"Привет\r"_qs},
        {"Japanese", Word6DocBuilder().Language(0x0411).Body("\x93\xFA\x96\x7B go\r"), u"日本 go\r"_qs},
        {"piece table", Word6DocBuilder().WithPieceTable().Version(101).Body("first half, second half\r"),
         "first half, second half\r"},
        {"deleted",
         Word6DocBuilder().Body("kept gone\r").CharacterProperties(0, 5, bold).CharacterProperties(5, 9, deleted),
         "kept \r"},
        {"hidden after other sprms",
         Word6DocBuilder().Body("shown hidden\r").CharacterProperties(6, 12, bold + picture + hidden), "shown \r"},
    };
    // Languages 0x0419 and 0x0411 go with the Cyrillic and Japanese cases, and the default with
    // the Western one; the 8-bit bytes must decode to the expected text. In the deleted case,
    // "gone" at 5 to 9 is removed while the bold "kept " stays.
    for (const auto& c : cases) {
        const WordDocumentModel model = ReadDocDocument(CompoundFile(c.document.Build()));
        EXPECT_EQ(model.body, c.body) << c.name;
    }
}

// Word counts of the Word 6.0/95 samples as LibreOffice's text export gives them (wc -w).
TEST(DocReader, CountsTheWord6Samples) {
    const struct {
        const char* file;
        int words;
    } samples[] = {{"poi__Word6_sections.doc", 9}, {"poi__TestMickey.doc", 92}, {"poi__Bug49933.doc", 443}};
    for (const auto& sample : samples) {
        // Counted with ComputeTextStatistics rather than WordCount; the expected figures are
        // LibreOffice's.
        const WordDocumentModel model = ReadDocDocument(CompoundFile::FromFile(kRealDocs + "/" + sample.file));
        EXPECT_EQ(ComputeTextStatistics(model.body).words, static_cast<uint32_t>(sample.words)) << sample.file;
    }
}

TEST(DocReader, ReadsWord2DocumentsAndRefusesOlderOnes) {
    using test_support::Word6DocBuilder;
    // The text given to AsWord2 comes back as a footnote story, and the 8-bit body is decoded like
    // Word 6 text.
    const WordDocumentModel model = ReadWord2Document(Word6DocBuilder()
                                                          .AsWord2("A note.\r")
                                                          .Body("Gr\xFC\xDF"
                                                                "e aus Word 2\r")
                                                          .Build());
    EXPECT_EQ(model.body, u"Grüße aus Word 2\r"_qs);
    EXPECT_EQ(model.footnotes, std::vector<QString>{"A note.\r"});

    const struct {
        const char* name;
        QByteArray file;
        const char* reason;
    } refused[] = {
        {"Word 1.x", Word6DocBuilder().AsWord2().Version(33).Body("x\r").Build(),
         "Word documents older than Word 6.0 are not supported."},
        {"fast-saved", Word6DocBuilder().AsWord2().WithPieceTable().Body("x\r").Build(),
         "Word documents older than Word 6.0 are not supported."},
        {"text past the end", Word6DocBuilder().AsWord2().Body("x\r").Build().left(0x301), "damaged"},
    };
    // Version 33 and a piece table are refused as too old; cutting the file to 0x301 bytes leaves
    // its text past the end, which is reported as damage.
    for (const auto& c : refused) {
        const std::string error = test_support::DocumentErrorOf([&] { ReadWord2Document(c.file); });
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}
