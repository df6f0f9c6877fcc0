// "lexitally analyze" as a user runs it: bands per file in list order, formats and exit status.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>

#include "support/ProgramRun.h"

namespace {

// Output that is not JSON gives an empty object, so later lookups give empty values and the checks
// fail instead of crashing.
QJsonObject Json(const ProgramRun& run) { return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object(); }

// A band or count that is missing reads as 0.
int64_t BandWords(const QJsonObject& counts, const char* band) {
    return counts["bands"].toObject()[band].toObject()["words"].toInteger();
}

}  // namespace

TEST(AnalyzeCommandTest, BandsTheFilesInListOrderAcrossFormats) {
    CTempDir dir;
    // Walked z before a in the arguments, but the list (and the analysis) goes by path.
    dir.Write("files/z.txt", "Open the lid. Press the red button twice.\r\nOpen the lid.");
    // z.txt has a CR LF in the middle and no line end at the end, so both kinds of ending are
    // split into sentences.
    dir.Write("files/a.txt", "Press the red button twice.\nPress the blue button twice.\n");
    const ProgramRun run =
        RunLexitally({"analyze", "--format", "json", dir.Path("files/z.txt"), dir.Path("files/a.txt")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject root = Json(run);
    const QJsonArray files = root["files"].toArray();
    ASSERT_EQ(files.size(), 2);
    // a.txt comes first in the list: its first sentence is new (5 words), and its second differs
    // from the first in one word, which puts it in the 75-84 band.
    EXPECT_EQ(files[0].toObject()["name"].toString(), "a.txt");
    EXPECT_EQ(BandWords(files[0].toObject(), "noMatch"), 5);
    EXPECT_EQ(BandWords(files[0].toObject(), "75-84"), 5);  // one word of five differs: 9 of 11, 81%
    // In z.txt the sentence from a.txt counts as a cross-file repetition, the first "Open the
    // lid." is new and the second repeats it: 5 + 3 + 3 = 11, and with a.txt's 10 words the total
    // is 21.
    EXPECT_EQ(BandWords(files[1].toObject(), "crossFileRepetitions"), 5);
    EXPECT_EQ(BandWords(files[1].toObject(), "noMatch"), 3);
    EXPECT_EQ(BandWords(files[1].toObject(), "repetitions"), 3);
    const QJsonObject totals = root["totals"].toObject();
    EXPECT_EQ(totals["words"].toInteger(), 21);
    // Default weights: 5 + 3 new words at 100%, 5 at 60%, 5 + 3 repeated at 30%.
    EXPECT_DOUBLE_EQ(totals["weightedWords"].toDouble(), 8 + 3 + 2.4);

    const ProgramRun csv = RunLexitally({"analyze", "--format=csv", dir.Path("files")}, dir);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // CSV rows end in CR LF, so a.txt's row starts right after one; without --format the output is
    // the table, which ends in its totals line.
    EXPECT_NE(csv.out.find("\r\na.txt,"), std::string::npos);
    const ProgramRun table = RunLexitally({"analyze", dir.Path("files")}, dir);
    EXPECT_NE(table.out.find("Total (2 files)"), std::string::npos);
}

TEST(AnalyzeCommandTest, BadUsageAndMissingFilesAsForCount) {
    CTempDir dir;
    const std::string file = dir.Write("a.txt", "One sentence.");
    // analyze refuses the clipboard format, and, as with no path at all, that is bad usage with
    // status 2.
    EXPECT_EQ(RunLexitally({"analyze", "--format", "clipboard", file}, dir).status, 2);
    EXPECT_EQ(RunLexitally({"analyze"}, dir).status, 2);
    // A missing file makes the status 1 and is named on standard error, while the file that exists
    // is still analysed and totalled.
    const ProgramRun missing = RunLexitally({"analyze", file, dir.Path("missing.txt")}, dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.txt"), std::string::npos);
    EXPECT_NE(missing.out.find("Total (1 files)"), std::string::npos);
}

// A real document and its copy: the copy repeats every segment of the original.
TEST(AnalyzeCommandTest, RealDocumentAndItsCopy) {
    CTempDir dir;
    const std::string sample = SamplePath("docx/Open-XML-SDK__Outreach_Toolkit_2007_After_the_Flood_Fact_Sheet_1.docx");
    std::filesystem::create_directories(dir.Path("job"));
    // The folder's files are listed in path order, so 1.docx comes first as the original and
    // 2.docx follows as the copy.
    std::filesystem::copy_file(sample, dir.Path("job/1.docx"));
    std::filesystem::copy_file(sample, dir.Path("job/2.docx"));
    const ProgramRun run = RunLexitally({"analyze", "--format", "json", dir.Path("job")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonArray files = Json(run)["files"].toArray();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject original = files[0].toObject(), copy = files[1].toObject();
    EXPECT_EQ(original["words"].toInteger(), 582);  // as "count" counts it
    EXPECT_EQ(copy["words"].toInteger(), 582);
    // Every word of the copy falls into one of the two repetition bands, while the original has no
    // earlier file to repeat.
    EXPECT_EQ(BandWords(copy, "crossFileRepetitions") + BandWords(copy, "repetitions"), 582);
    EXPECT_EQ(BandWords(original, "crossFileRepetitions"), 0);
}
