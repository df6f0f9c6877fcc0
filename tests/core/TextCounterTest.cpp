/*
 * Tests the text path piece by piece: CLineBreakCounter for CR LF lines, paragraphs and form
 * feeds, CTextDecoder for choosing an encoding, and CTextCounter for deciding which files are
 * text, counting them and reporting refused or locked files. Feeding the same input in pieces of
 * different sizes checks that state carries across piece boundaries. Counting goes through
 * CountFile, which builds a counter for a CFileEntry from a prototype and catches the
 * CUserException a refused file raises, so the test can still read counts and messages.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <cstdio>

#include "core/Exceptions.h"
#include "core/LineBreakCounter.h"
#include "core/TextCounter.h"
#include "text/TextDecoder.h"
#include "support/TestEnvironment.h"

namespace {

struct Counted {
    CCounts counts;
    // The environment's running total of shown messages, including those of earlier counts in the
    // same test.
    size_t messages;
};

// Counts one file through the text counter.
Counted CountFile(CTestEnvironment& environment, const std::string& path) {
    CFileEntry entry(path);
    CTextCounter prototype;
    // The prototype only creates a counter attached to the entry; the count itself runs through
    // entry.GetCounter().
    prototype.CreateForEntry(entry);
    // A refused file throws after its message has been shown; catching it keeps the counts and the
    // message total readable.
    try {
        entry.GetCounter()->Count(environment.Context());
    } catch (const CUserException&) {
    }
    return {entry.mainCounts, environment.ui.messages.size()};
}

QString Decode(const QByteArray& bytes, qsizetype pieceSize) {
    CTextDecoder decoder;
    QString text;
    // Feeds the bytes in slices of pieceSize, so a mark or multi-byte sequence may be cut
    // anywhere; Finish flushes what the decoder still holds, such as a cut sequence at the end.
    for (qsizetype i = 0; i < bytes.size(); i += pieceSize) decoder.Decode(bytes.mid(i, pieceSize), text);
    decoder.Finish(text);
    return text;
}

}  // namespace

TEST(LineBreakCounterTest, CountsCrLfLinesParagraphsAndFormFeeds) {
    struct Case {
        const char* text;
        uint32_t lines, paragraphs, pages;
    } cases[] = {
        {"a\r\nb", 1, 0, 0},
        {"a\r\n\r\nb", 1, 1, 0},
        {"a\r\n\r\n\r\nb", 2, 1, 0},
        {"a\r\n\r\n\r\n\r\nb", 2, 2, 0},
        {"a\r\n", 1, 0, 0},
        {"a\r\n\r", 1, 0, 0},
        {"a", 0, 0, 0},
        {"a\nb\nc\n", 0, 0, 0},
        {"\r\r\n", 1, 0, 0},
        {"\f\r\f\r\n\fx", 1, 0, 3},
    };
    // From the cases: a lone CR LF is one line, and two in a row are one line plus one paragraph,
    // so four give 2 and 2. A bare LF, a trailing lone CR and a CR followed by a form feed count
    // nothing, and each form feed is one page.
    for (const auto& c : cases) {
        // Whole and one character at a time: the state carries across pieces.
        for (qsizetype piece : {qsizetype(1000), qsizetype(1)}) {
            CLineBreakCounter counter;
            const QString text = QString::fromLatin1(c.text);
            // Slices of 1 split every CR from its LF, so a pending CR must survive between Scan
            // calls until Finish.
            for (qsizetype i = 0; i < text.size(); i += piece) counter.Scan(QStringView(text).mid(i, piece));
            counter.Finish();
            EXPECT_EQ(counter.Lines(), c.lines) << c.text;
            EXPECT_EQ(counter.Paragraphs(), c.paragraphs) << c.text;
            EXPECT_EQ(counter.Pages(), c.pages) << c.text;
        }
    }
}

TEST(TextDecoderTest, ByteOrderMarksSelectTheEncodingAndInvalidUtf8IsWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         QString::fromUtf8("café")},
        {"caf\xE9 \x80", QString::fromUtf8("café €")},                           // Windows-1252 bytes
        {"\xC3\xA9\xC3", QString::fromUtf8("éÃ")},                               // cut sequence at the end
        {"\xED\xA0\x80", QString::fromUtf8("íX€").replace("X", QChar(0x00A0))},  // encoded surrogate is invalid
        {QByteArray("\xFF\xFEh\0i\0\0\0!\0", 10), QString::fromUtf8("hi") + QChar(0) + "!"},  // UTF-16 counted whole
        {QByteArray("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), QString::fromUtf8("h😀")},
    };
    for (const auto& c : cases)
        for (qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(4096)})
            EXPECT_EQ(Decode(c.bytes, piece), c.text) << c.bytes.toHex().constData() << " piece " << piece;
}

TEST(TextCounterTest, TextTestAcceptsTextAndRejectsControlBytesAndBinaryExtensions) {
    CTestEnvironment environment;
    CTempDir dir;
    CTextCounter counter;
    // 20000 bytes of 'a', so the escape placed after it lies beyond the part of the file that
    // decides acceptance.
    std::string head(20000, 'a');
    struct Case {
        std::string name, bytes;
        bool accepted;
    } cases[] = {
        {"readme", "plain text\r\n", true},
        {"escape.log", "before \x1b after", false},
        {"late-escape.log", head + "\x1b", true},
        {"report.rtf", "plain", false},
        {"page.aspx", "plain", false},
        {"empty.log", "", true},
        {"binary.txt", std::string("\0\1\2", 3), true},  // the extension alone decides
        {"utf16.log", std::string("\xFF\xFEh\0i\0", 6), true},
        {"utf16-no-mark.log", std::string("h\0i\0 \0\x3A\x04", 8), true},
        {"utf16-big-endian-no-mark.log", std::string("\0h\0i", 4), true},
        {"zeros-and-controls.log", std::string("\1\0\2\0", 4), false},
        {"broken-surrogate.log", std::string("h\0\0\xDC", 4), false},
        {"odd-length.log", std::string("h\0i", 3), false},
        {"ascii.pdf", "%PDF-1.4\n1 0 obj << >> endobj\n", false},  // the PDF counter's
        {"ascii-pdf", "%PDF-1.4\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(counter.Accepts(CFileEntry(dir.Write(c.name, c.bytes))), c.accepted) << c.name;
    // A missing file is refused rather than causing a throw.
    EXPECT_FALSE(counter.Accepts(CFileEntry(dir.Path("missing.log"))));
}

TEST(TextCounterTest, CountsWordsCharactersAndLineBreaks) {
    CTestEnvironment environment;
    CTempDir dir;
    const auto counted = CountFile(environment, dir.Write("a.txt", "one two\r\n\r\nthree\r\n"));
    EXPECT_EQ(counted.messages, 0u);
    EXPECT_EQ(counted.counts.words, 3u);
    // 11 letters in "onetwothree"; with the one space the count is 12, and line breaks count as
    // neither.
    EXPECT_EQ(counted.counts.characters, 11u);
    EXPECT_EQ(counted.counts.charactersWithSpaces, 12u);
    // Of the three CR LFs, the first two make one line and one paragraph and the third makes one
    // more line.
    EXPECT_EQ(counted.counts.textLines, 2u);
    EXPECT_EQ(counted.counts.paragraphs, 1u);
}

TEST(TextCounterTest, Utf16FileIsCountedWholeAndAnEmptyFileIsZero) {
    CTestEnvironment environment;
    CTempDir dir;
    const std::string utf16(
        "\xFF\xFE"
        "a\0 \0\0\0 \0b\0",
        12);
    // The null unit in the middle does not end the text, so both words are counted.
    EXPECT_EQ(CountFile(environment, dir.Write("u.txt", utf16)).counts.words, 2u);
    const std::string utf16WithoutMark("\0a\0 \0\x0A\0b\0 \x4E\x2D", 12);  // big-endian "a \nb 中"
    const auto withoutMark = CountFile(environment, dir.Write("n.txt", utf16WithoutMark));
    EXPECT_EQ(withoutMark.counts.words, 3u);
    EXPECT_EQ(withoutMark.counts.characters, 3u);
    // An empty file counts zero and raises no message.
    const auto empty = CountFile(environment, dir.Write("e.txt", ""));
    EXPECT_EQ(empty.counts.words, 0u);
    EXPECT_EQ(empty.messages, 0u);
}

TEST(TextCounterTest, BinaryContentWithTextExtensionIsLeftOutWithAMessage) {
    CTestEnvironment environment;
    CTempDir dir;
    // The .txt name passes Accepts by extension alone, but the content is refused once counting
    // starts, with one message.
    const auto counted = CountFile(environment, dir.Write("image.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10)));
    ASSERT_EQ(counted.messages, 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The file 'image.txt' will be ignored.\nThe file does not contain text.");
}

TEST(TextCounterTest, TextIsCutIntoChunksOf400000Units) {
    CTestEnvironment environment;
    CTempDir dir;
    CountFile(environment, dir.Write("big.txt", std::string(400001, 'x')));
    // environment.textCounter records the size of each chunk handed to text counting: 400001 units
    // give one full chunk and one of 1.
    EXPECT_EQ(environment.textCounter.chunkSizes, (std::vector<qsizetype>{400000, 1}));
}

TEST(CheckFileAccessTest, LockedOrMissingFileIsInUse) {
    CTestEnvironment environment;
    CTempDir dir;
    const std::string path = dir.Write("locked.txt", "text");
    FILE* holder = fopen(path.c_str(), "r");
    // flock with LOCK_EX on a separate fopen of the same file holds a lock that the counter's own
    // open sees.
    ASSERT_EQ(flock(fileno(holder), LOCK_EX), 0);
    // The lock is held through another open file description, as another program would.
    const auto locked = CountFile(environment, path);
    fclose(holder);
    ASSERT_EQ(locked.messages, 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The file 'locked.txt' will be ignored.\nThe file is currently being used by another application.");
    // The total stays at 1 because the earlier message is still counted and this run adds none.
    EXPECT_EQ(CountFile(environment, path).messages, 1u);  // released: counted
}
