#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CountOptions.h"
#include "support/TestEnvironment.h"

namespace {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program with its own, empty settings folder.
ProgramRun RunLexitally(const std::vector<std::string>& arguments, const CTempDir& home) {
    std::string command = "XDG_CONFIG_HOME=" + Quote(home.Path("config")) + " " + Quote(LEXITALLY_BINARY_PATH);
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " 2>" + Quote(home.Path("stderr.txt"));
    ProgramRun run{};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        size_t got;
        while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
        run.status = WEXITSTATUS(pclose(pipe));
    }
    std::ifstream errors(home.Path("stderr.txt"));
    std::stringstream text;
    text << errors.rdbuf();
    run.err = text.str();
    return run;
}

}  // namespace

TEST(CountOptionsTest, ParsesOptionsAndRefusesBadUsage) {
    std::string error;
    auto options = ParseCountOptions({"--format", "json", "--with-spaces", "--no-objects", "--line-length=60", "a", "--", "-b"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->format, OutputFormat::Json);
    EXPECT_EQ(options->withSpaces, true);
    EXPECT_EQ(options->includeObjects, false);
    EXPECT_EQ(options->lineLength, 60u);
    EXPECT_EQ(options->paths, (std::vector<std::string>{"a", "-b"}));

    const std::vector<std::vector<std::string>> bad = {
        {}, {"--format", "xml", "a"}, {"--line-length", "0", "a"}, {"--line-length", "1000", "a"},
        {"--line-length", "x", "a"}, {"--bogus", "a"}, {"--format"},
    };
    for (const auto& arguments : bad) EXPECT_FALSE(ParseCountOptions(arguments, error)) << arguments.size();
    EXPECT_TRUE(ParseCountOptions({"--help"}, error)->help);
}

TEST(CountCommandTest, ClipboardFormatIsTheCopyFileListText) {
    CTempDir dir;
    dir.Write("files/a.txt", "one two three\r\n");
    dir.Write("files/sub/b.htm", "<p>Hello <b>world</b></p>");
    const ProgramRun run = RunLexitally({"count", "--format", "clipboard", dir.Path("files")}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "\r\n3\t11\t1\ta.txt\r\n2\t10\t1\tb.htm\r\nTotal Words 5\r\nTotal Characters 21\r\nTotal Lines "
              "2\r\nTotal Files 2\r\n");
}

TEST(CountCommandTest, OptionsChangeTheCountsAndNothingIsStored) {
    CTempDir dir;
    const std::string file = dir.Write("a.txt", std::string(100, 'x') + " " + std::string(100, 'y'));
    const ProgramRun run = RunLexitally({"count", "--format=json", "--with-spaces", "--line-length", "10", file}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    const QJsonObject entry = root["files"].toArray().at(0).toObject();
    EXPECT_EQ(entry["name"].toString(), "a.txt");
    EXPECT_EQ(entry["words"].toInt(), 2);
    EXPECT_EQ(entry["characters"].toInt(), 201);
    EXPECT_EQ(entry["lines"].toInt(), 20);
    EXPECT_EQ(root["totals"].toObject()["files"].toInt(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("config/Northgate Software/Lexitally.conf")));
}

TEST(CountCommandTest, LeftOutFilesGiveMessagesAndExitStatusOne) {
    CTempDir dir;
    dir.Write("files/good.txt", "fine");
    dir.Write("files/image.jpg", std::string("\xFF\xD8\xFF\0\1", 5));
    const ProgramRun run = RunLexitally({"count", "--format", "csv", dir.Path("files"), dir.Path("missing.txt")}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The file 'image.jpg' will be ignored.\nFiles with extension 'jpg' cannot be opened"),
              std::string::npos);
    EXPECT_NE(run.err.find("missing.txt"), std::string::npos);
    EXPECT_EQ(run.out, "name,words,characters,lines,folder\r\ngood.txt,1,4,1," + dir.Path("files") + "/\r\n");
}

TEST(CountCommandTest, BadUsageExitsWithTwo) {
    CTempDir dir;
    EXPECT_EQ(RunLexitally({"count"}, dir).status, 2);
    EXPECT_EQ(RunLexitally({"count", "--format", "xml", "x"}, dir).status, 2);
    const ProgramRun help = RunLexitally({"count", "--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: lexitally count"), std::string::npos);
}
