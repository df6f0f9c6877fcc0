/*
 * Tests the PDF counter, which counts the text an external pdftotext program extracts. It covers a
 * real PDF, the handling of blanks, the joining of printed lines for the analysis, and files
 * without text. It also checks how the extractor's error reports, run time, message floods and
 * output size decide whether a file is counted with a warning or left out. Most tests put a shell
 * script under that program name in a folder the counter searches first, so each case controls
 * what the extractor prints and how long it runs. A left-out file shows up as a CUserException
 * from Count, and the test environment collects the messages the user would see.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "core/Exceptions.h"
#include "core/PdfCounter.h"
#include "core/TempFolder.h"
#include "support/PdfFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Holds the counts read back from the entry and whether counting threw the exception that leaves
// the file out.
struct PdfRun {
    CCounts counts;
    bool leftOut;
};

// CreateForEntry gives the entry a counter, which is then fetched back through GetCounter. The
// main counts are returned even when the file is left out.
PdfRun CountPdf(const CTestEnvironment& environment, const std::string& path) {
    CFileEntry entry(path);
    CPdfCounter prototype;
    prototype.CreateForEntry(entry);
    try {
        entry.GetCounter()->Count(environment.Context());
        return {entry.mainCounts, false};
    } catch (const CUserException&) {
        return {entry.mainCounts, true};
    }
}

// A stand-in extractor in the program folder, which is searched before PATH.
class CFakeExtractor {
public:
    // Writes a shell script named pdftotext with the given body, makes it executable, and points
    // the counter's program folder at it.
    CFakeExtractor(const CTempDir& dir, const std::string& script) {
        const std::string path = dir.Write("bin/pdftotext", "#!/bin/sh\n" + script);
        chmod(path.c_str(), 0755);
        CPdfCounter::SetProgramFolder(dir.Path("bin/"));
    }
    // Clears the program folder so that later tests return to the normal search.
    ~CFakeExtractor() { CPdfCounter::SetProgramFolder({}); }
};

}  // namespace

TEST(PdfCounterTest, CountsTheTextOfARealPdf) {
    CTestEnvironment environment;
    CTempDir dir;
    const auto run = CountPdf(environment, dir.Write("a.pdf", MakeTextPdf({"Hello PDF world", "second line"})));
    EXPECT_FALSE(run.leftOut);
    EXPECT_EQ(run.counts.words, 5u);
    // Five words, and 23 characters without spaces: 13 in "Hello PDF world" and 10 in "second
    // line".
    EXPECT_EQ(run.counts.characters, 23u);
    EXPECT_TRUE(environment.ui.messages.empty());
}

TEST(PdfCounterTest, RunsOfBlanksCountAsOneBlank) {
    CTestEnvironment environment;
    CTempDir dir;
    // Five blanks lie between a and b, and a tab between b and c; only the blanks collapse.
    CFakeExtractor extractor(dir, "printf 'a     b\\tc'\n");
    const auto run = CountPdf(environment, dir.Write("x.pdf", "%PDF-1.4"));
    EXPECT_EQ(run.counts.charactersWithSpaces, 5u);  // "a b", a tab, "c"
}

// The analysis reads a paragraph's printed lines as one text; its words stay the count's, so
// a word hyphenated at a line end stays two words, as the count takes it.
TEST(PdfCounterTest, PrintedLinesOfAParagraphAreJoinedForReading) {
    // A single line feed inside a paragraph becomes a blank, while blank lines and form feeds
    // stay. Each character of a carriage return and line feed pair becomes its own blank, so that
    // pair gives two.
    const struct {
        const char* extracted;
        const char* joined;
    } cases[] = {
        {"one\ntwo\nthree", "one two three"},
        {"end.\n\nNext\n \t\nlast", "end.\n\nNext\n \t\nlast"},  // blank lines end paragraphs
        {"page one\n\fpage two\fthree", "page one\n\fpage two\fthree"},
        {"transla-\ntion", "transla- tion"},
        {"a\r\nb\r\rc\rd", "a  b\r\rc d"},  // a carriage return alone ends a line as well
        {"\nstart and end\n", " start and end "},
        // a heading or list item, far shorter than the paragraph's lines, ends its paragraph
        // (the sentence rules cut it from the full stop before it)
        {"Introduction\nThe body of this page runs over several printed lines, and\nthe lines of "
         "a paragraph are about as long as each other.\n2 Methods\nAnother paragraph whose lines "
         "are all full width here\nfollows the heading.",
         "Introduction\nThe body of this page runs over several printed lines, and the lines of "
         "a paragraph are about as long as each other. 2 Methods\nAnother paragraph whose lines "
         "are all full width here follows the heading."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPdfCounter::JoinPrintedLines(QString::fromLatin1(c.extracted)), QString::fromLatin1(c.joined))
            << c.extracted;
}

TEST(PdfCounterTest, PdfWithoutTextIsListedWithTheNoTextMessage) {
    CTestEnvironment environment;
    CTempDir dir;
    // A PDF with no text is still counted; the user only gets an information message.
    const auto run = CountPdf(environment, dir.Write("scan.pdf", MakeTextPdf({})));
    EXPECT_FALSE(run.leftOut);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].icon, MessageIcon::Information);
    EXPECT_NE(environment.ui.messages[0].text.find("No text has been found in the file 'scan.pdf'."),
              std::string::npos);
}

// A report with only a warning keeps the file and shows a warning, while Error lines leave the
// file out. In both cases the report is shown with a full stop added.
TEST(PdfCounterTest, ExtractorReportsDecideBetweenWarningAndFailure) {
    struct Case {
        const char* report;
        bool leftOut;
        const char* message;
    } cases[] = {
        {"Syntax Warning: bad xref, continuing anyway\\n", false,
         "The file 'x.pdf' may be incorrectly processed as extraction process reported:\nSyntax Warning: bad xref, "
         "continuing anyway."},
        {"Error: first\\nError: second\\n", true,
         "The file 'x.pdf' will be ignored as the text extraction process reported:\nError: first\nError: second."},
        {"Error: broken\\ncontinuing anyway", true,  // the part after the last line feed is cut before the test
         "The file 'x.pdf' will be ignored as the text extraction process reported:\nError: broken."},
    };
    for (const auto& c : cases) {
        CTestEnvironment environment;
        CTempDir dir;
        // The report goes to standard error and a line of text to standard output. The doubled
        // backslash in the source leaves \n for printf to turn into a line feed.
        CFakeExtractor extractor(dir, std::string("printf '") + c.report + "' >&2\necho 'some words'\n");
        const auto run = CountPdf(environment, dir.Write("x.pdf", "%PDF-1.4"));
        EXPECT_EQ(run.leftOut, c.leftOut) << c.report;
        ASSERT_FALSE(environment.ui.messages.empty()) << c.report;
        EXPECT_EQ(environment.ui.messages[0].text, c.message);
    }
}

// An extractor that never ends, floods its messages or its text is stopped within its limits,
// and the user told why.
TEST(PdfCounterTest, HostileExtractorsAreStoppedAtTheirLimits) {
    // timeLimit is the extraction time limit in seconds, written to the settings. The
    // standard-output flood gets 120 so that the size limit is reached before the time limit.
    struct Case {
        const char* name;
        std::string script;
        bool leftOut;
        std::string message;  // the start of the first message
        int timeLimit = 1;
    } cases[] = {
        {"never ends", "sleep 60\n", true,
         "The file 'x.pdf' will be ignored as the text extraction did not end within 1 seconds."},
        {"floods standard error",
         "echo 'some words'\ni=0; while [ $i -lt 5000 ]; do echo \"Syntax Error: line $i\" >&2; i=$((i+1)); done\n",
         true, "The file 'x.pdf' will be ignored as the text extraction process reported:\nSyntax Error: line 0\n"},
        {"floods standard output", "exec yes 'many words'\n", true,
         "The file 'x.pdf' will be ignored.\nThe file is too large to be counted (its text exceeds 128 MB).", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestEnvironment environment;
        environment.settings.WriteProfileInt("", settings::kPdfTimeLimit, c.timeLimit);
        CTempDir dir;
        CFakeExtractor extractor(dir, c.script);
        const auto run = CountPdf(environment, dir.Write("x.pdf", "%PDF-1.4"));
        EXPECT_EQ(run.leftOut, c.leftOut);
        ASSERT_FALSE(environment.ui.messages.empty());
        const std::string& message = environment.ui.messages[0].text;
        // rfind from position 0 can match only at the start, so this checks that the message
        // begins with the expected text.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_LT(message.size(), 2000u) << "only the first lines of a report are kept";
    }
    // The flood's message says how much was left out.
    CTestEnvironment environment;
    CTempDir dir;
    // A hundred Error lines: the message keeps Error: 0 through Error: 19, twenty lines, and
    // counts the other 80.
    CFakeExtractor extractor(dir, "i=0; while [ $i -lt 100 ]; do echo \"Error: $i\" >&2; i=$((i+1)); done\n");
    CountPdf(environment, dir.Write("x.pdf", "%PDF-1.4"));
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_NE(environment.ui.messages[0].text.find("Error: 19\n(80 more lines left out)."), std::string::npos)
        << environment.ui.messages[0].text;
}

TEST(PdfCounterTest, MissingExtractorIsReportedAndTheFileLeftOut) {
    CTestEnvironment environment;
    CTempDir dir;
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    // With PATH pointing at a folder that has no extractor and no program folder set, the
    // extractor cannot be found.
    setenv("PATH", dir.Path().c_str(), 1);
    const auto run = CountPdf(environment, dir.Write("x.pdf", "%PDF-1.4"));
    // PATH is restored before the checks, so a failing assertion cannot leave it changed.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(run.leftOut);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(
        environment.ui.messages[0].text.rfind("The file 'x.pdf' will be ignored as 'pdftotext' could not be run.\n"
                                              "The following system error occured when processing file 'x.pdf'.",
                                              0),
        0u);
}

// The variables are cleared first, then set one at a time. temp alone gives its value with the
// trailing slash removed, and tmp, once set, is taken before temp.
TEST(TempFolderTest, VariablesInOrderWithoutTrailingSlash) {
    const char* names[] = {"tmp", "temp", "TMPDIR"};
    std::string saved[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        saved[i] = value ? value : "";
        unsetenv(names[i]);
    }
    setenv("temp", "/var/tmp/", 1);
    EXPECT_EQ(GetTempFolder(), "/var/tmp");
    setenv("tmp", "/srv/t", 1);
    EXPECT_EQ(GetTempFolder(), "/srv/t");
    // Each variable is put back, or removed if it had no value before.
    for (int i = 0; i < 3; ++i) saved[i].empty() ? unsetenv(names[i]) : setenv(names[i], saved[i].c_str(), 1);
}
