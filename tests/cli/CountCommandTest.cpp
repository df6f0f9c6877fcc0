/*
 * Tests the count command in two layers: ParseCountOptions is called directly on argument lists,
 * and the built program is run through RunLexitally or posix_spawn on files written into temporary
 * folders. The program runs check the formats, either byte for byte or by searching the output,
 * along with the messages on standard error and the exit status. The statuses are 0 when every
 * file was counted, 1 when some were left out or could not be read, 2 for bad usage and 3 when the
 * list could not be written. Two runs also check that helper programs and temporary folders do not
 * outlive a signal.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <spawn.h>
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
#include <thread>

#include "cli/CountOptions.h"
#include "cli/OutputText.h"
#include "support/FakeOfficeSuite.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

TEST(CountOptionsTest, ParsesOptionsAndRefusesBadUsage) {
    std::string error;
    // "--" ends the options, so "-b" after it is kept as a path.
    auto options = ParseCountOptions(
        {"--format", "json", "--with-spaces", "--no-objects", "--line-length=60", "a", "--", "-b"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->format, OutputFormat::Json);
    EXPECT_EQ(options->withSpaces, true);
    EXPECT_EQ(options->includeObjects, false);
    EXPECT_EQ(options->lineLength, 60u);
    EXPECT_EQ(options->paths, (std::vector<std::string>{"a", "-b"}));

    // Each list is refused: no path, an unknown format, a line length outside 1 to 999 or not a
    // number, an unknown option, and a switch missing its value.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--format", "xml", "a"},
        {"--line-length", "0", "a"},
        {"--line-length", "1000", "a"},
        {"--line-length", "x", "a"},
        {"--bogus", "a"},
        {"--format"},
    };
    for (const auto& arguments : bad) EXPECT_FALSE(ParseCountOptions(arguments, error)) << arguments.size();
    // --help is not an error: it returns options with help set even when no path is given.
    EXPECT_TRUE(ParseCountOptions({"--help"}, error)->help);
}

TEST(CountOptionsTest, JobsTakesAWholeNumberFromOneTo256) {
    std::string error;
    EXPECT_EQ(ParseCountOptions({"a"}, error)->jobs, std::nullopt) << "not set: as many as there are cores";
    const struct {
        std::vector<std::string> arguments;
        std::optional<unsigned> jobs;  // nothing: refused
    } cases[] = {
        {{"--jobs", "4", "a"}, 4u},     {{"--jobs=1", "a"}, 1u},
        {{"a", "--jobs", "256"}, 256u}, {{"--jobs=2", "--jobs=8", "a"}, 8u},
        {{"--jobs", "0", "a"}, {}},     {{"--jobs=257", "a"}, {}},
        {{"--jobs", "x", "a"}, {}},     {{"--jobs=-1", "a"}, {}},
        {{"--jobs= 4", "a"}, {}},       {{"--jobs=", "a"}, {}},
        {{"a", "--jobs"}, {}},
    };
    for (const auto& c : cases) {
        // The trace reads the first two arguments, so every case needs at least two.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        error.clear();
        const auto options = ParseCountOptions(c.arguments, error);
        if (c.jobs) {
            ASSERT_TRUE(options) << error;
            EXPECT_EQ(options->jobs, c.jobs);
        } else {
            EXPECT_FALSE(options);
            // Every refused form, whether zero, 257, a sign, a leading space, an empty value or a
            // missing one, gives this same message.
            EXPECT_EQ(error, "--jobs takes a whole number from 1 to 256");
        }
    }
}

TEST(CountOptionsTest, BadUsageIsNamedAsTyped) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--bogus=1", "a"}, "unknown option '--bogus=1'"},
        {{"a", "-xyz"}, "unknown option '-xyz'"},
        {{"a", "--format"}, "--format takes table, clipboard, csv or json"},
        {{"--line-length"}, "--line-length takes a whole number from 1 to 999"},
        {{"--objects=yes", "a"}, "unexpected value after '--objects'"},
        {{"--with-spaces"}, "no file or folder given"},
    };
    // Unknown options are quoted as typed, value included; a switch that takes no value refuses
    // one given after =; and the missing-path check comes only after all options are read.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCountOptions(c.arguments, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CountOptionsTest, LaterSwitchesWinAndPathsKeepTheirBytes) {
    std::string error;
    // The name is expected back byte for byte, so the parser must not re-encode paths.
    const std::string latin1Name = "\xE9t\xE9.txt";
    const auto options = ParseCountOptions(
        {"--objects", "--with-spaces", latin1Name, "--no-objects", "-", "--without-spaces", "", "--", "--help"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->withSpaces, false);
    EXPECT_EQ(options->includeObjects, false);
    EXPECT_FALSE(options->help) << "after --, a path";
    EXPECT_EQ(options->paths, (std::vector<std::string>{latin1Name, "-", "", "--help"}));
    // -h is the short form of --help.
    EXPECT_TRUE(ParseCountOptions({"-h"}, error)->help);
}

TEST(HelpCommandTest, PrintsTheUsageWithoutLoadingTheWindow) {
    CTempDir dir;
    // A copy without the desktop module beside it, which therefore cannot start the window.
    const std::string program = dir.Path("lexitally");
    std::filesystem::copy_file(LEXITALLY_BINARY_PATH, program);
    // The copy must be runnable by its owner for the runs below to start it.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // With no arguments the copy tries to open the window and fails with status 1, naming what
    // could not be loaded.
    const ProgramRun window = RunProgram(program, {}, dir);
    EXPECT_EQ(window.status, 1);
    EXPECT_NE(window.err.find("could not be loaded"), std::string::npos) << window.err;

    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const ProgramRun run = RunProgram(program, {help}, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        // rfind starting at position 0 can only match at the start, so this checks that the output
        // begins with the usage line.
        EXPECT_EQ(run.out.rfind("Usage: lexitally\n", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("lexitally count [options] PATH..."), std::string::npos);
        EXPECT_NE(run.out.find("\n  --jobs N   "), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CountCommandTest, ClipboardFormatIsTheCopyFileListText) {
    CTempDir dir;
    // Worked totals: a.txt has 3 words and 11 characters without spaces, and b.htm's text "Hello
    // world" has 2 words and 10 characters, giving 5 words, 21 characters, 2 lines and 2 files.
    dir.Write("files/a.txt", "one two three\r\n");
    dir.Write("files/sub/b.htm", "<p>Hello <b>world</b></p>");
    const ProgramRun run = RunLexitally({"count", "--format", "clipboard", dir.Path("files")}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    // The text opens with an empty line, then gives one tab-separated row per file of words,
    // characters, lines and name, with every line ending in CR LF.
    EXPECT_EQ(run.out,
              "\r\n3\t11\t1\ta.txt\r\n2\t10\t1\tb.htm\r\nTotal Words 5\r\nTotal Characters 21\r\nTotal Lines "
              "2\r\nTotal Files 2\r\n");
}

TEST(CountCommandTest, OptionsChangeTheCountsAndNothingIsStored) {
    CTempDir dir;
    const std::string file = dir.Write("a.txt", std::string(100, 'x') + " " + std::string(100, 'y'));
    // With spaces counted, the two 100-letter words and the space between them make 201
    // characters, and a line length of 10 must give 20 lines.
    const ProgramRun run = RunLexitally({"count", "--format=json", "--with-spaces", "--line-length", "10", file}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    const QJsonObject entry = root["files"].toArray().at(0).toObject();
    EXPECT_EQ(entry["name"].toString(), "a.txt");
    EXPECT_EQ(entry["words"].toInt(), 2);
    EXPECT_EQ(entry["characters"].toInt(), 201);
    EXPECT_EQ(entry["lines"].toInt(), 20);
    EXPECT_EQ(root["totals"].toObject()["files"].toInt(), 1);
    // Options given on the command line are not written to the settings, so no settings file
    // appears.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("config/Northgate Software/Lexitally.conf")));
}

TEST(CountCommandTest, LeftOutFilesGiveMessagesAndExitStatusOne) {
    CTempDir dir;
    dir.Write("files/good.txt", "fine");
    // A file the program cannot read is ignored with a two-line message naming its .jpg ending,
    // and a missing path is named too; either makes the status 1.
    dir.Write("files/image.jpg", std::string("\xFF\xD8\xFF\0\1", 5));
    const ProgramRun run = RunLexitally({"count", "--format", "csv", dir.Path("files"), dir.Path("missing.txt")}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The file 'image.jpg' will be ignored.\nLexitally cannot read .jpg files.\n"),
              std::string::npos);
    EXPECT_NE(run.err.find("missing.txt"), std::string::npos);
    // Only the counted file gets a row, and after its counts come its folder with a trailing slash
    // and the options in force: spaces not counted, objects counted, line length 55.
    EXPECT_EQ(run.out,
              "name,words,characters,lines,folder,characters_with_spaces,objects,line_length\r\ngood.txt,1,4,1," +
                  dir.Path("files") + "/,no,yes,55\r\n");
}

TEST(CountCommandTest, APathNotFoundIsNamedWithItsFolder) {
    CTempDir dir;
    const std::string name = "lexitally-missing-file.txt";  // relative: looked for in the current folder
    const ProgramRun run = RunLexitally({"count", name}, dir);
    EXPECT_EQ(run.status, 1);
    // The message gives the path made absolute against the current folder, which this expectation
    // takes to be the same for the program as for this process.
    const std::string folder = std::filesystem::current_path().lexically_normal().string();
    EXPECT_NE(run.err.find("lexitally: cannot access '" + folder + "/" + name + "': No such file or directory"),
              std::string::npos)
        << run.err;
}

TEST(CountCommandTest, TableSaysFileOrFilesAndItsRuleSpansTheRows) {
    CTempDir dir;
    dir.Write("files/a.txt", "one two three");
    dir.Write("files/b.txt", "four");
    const struct {
        std::string path;
        const char* totals;
    } cases[] = {
        {dir.Path("files/a.txt"), "Total (1 file)"},
        {dir.Path("files"), "Total (2 files)"},
    };
    // One file makes the totals line say "file", and a folder of two files makes it say "files".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totals);
        const ProgramRun run = RunLexitally({"count", c.path}, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        ASSERT_GE(lines.size(), 4u) << run.out;
        EXPECT_EQ(lines.back().rfind(c.totals, 0), 0u) << run.out;
        // Rule lines start with '-' and are left out of the width, so the rule above the totals
        // must be exactly as wide as the widest other line.
        size_t widest = 0;
        for (const std::string& line : lines)
            if (line[0] != '-') widest = std::max(widest, line.size());
        EXPECT_EQ(lines[lines.size() - 2], std::string(widest, '-')) << run.out;
        EXPECT_NE(lines[1].find(dir.Path("files")), std::string::npos) << "the widest rows hold the folder";
    }
}

TEST(CountCommandTest, CsvAndJsonRecordTheOptionsUsed) {
    CTempDir dir;
    const std::string file = dir.Write("a.txt", "one two");
    const ProgramRun csv =
        RunLexitally({"count", "--format=csv", "--with-spaces", "--no-objects", "--line-length=60", file}, dir);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The last three CSV columns record the options used, in header order: spaces counted yes,
    // objects no, line length 60.
    EXPECT_NE(csv.out.find(",characters_with_spaces,objects,line_length\r\n"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("/,yes,no,60\r\n"), std::string::npos) << csv.out;

    const ProgramRun json = RunLexitally({"count", "--format=json", "--without-spaces", "--objects", file}, dir);
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject options =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["options"].toObject();
    // JSON records the options under "options", and a line length not given on the command line is
    // taken from the settings, 55 here.
    EXPECT_EQ(options["charactersWithSpaces"], QJsonValue(false));
    EXPECT_EQ(options["includeObjects"], QJsonValue(true));
    EXPECT_EQ(options["lineLength"].toInt(), 55) << "the stored setting when not given";
}

TEST(CountCommandTest, BadUsageExitsWithTwo) {
    CTempDir dir;
    // No path and an unknown format are both bad usage with status 2, while --help after the
    // command prints that command's usage with status 0.
    EXPECT_EQ(RunLexitally({"count"}, dir).status, 2);
    EXPECT_EQ(RunLexitally({"count", "--format", "xml", "x"}, dir).status, 2);
    const ProgramRun help = RunLexitally({"count", "--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: lexitally count"), std::string::npos);
}

TEST(CountCommandTest, ManyJobsGiveTheOutputMessagesAndStatusOfOne) {
    CTempDir dir;
    // Forty files are spread over three subfolders by index modulo 3, each with a first word one
    // letter longer than the last file's, so every row differs and any reordering shows.
    for (int index = 0; index < 40; ++index)
        dir.Write("files/sub" + std::to_string(index % 3) + "/file" + std::to_string(index) + ".txt",
                  std::string(static_cast<size_t>(index + 1), 'w') + " word");
    // The .jpg makes the status 1 in both runs, and the .html file must still be counted with its
    // 2 words.
    dir.Write("files/sub1/picture.jpg", std::string("\xFF\xD8\xFF\0\1", 5));
    dir.Write("files/sub2/notes.html", "<p>two words</p>");
    // One job and four jobs must give byte-identical output, messages and status, so the parallel
    // count has to keep the serial order of its rows and messages.
    const ProgramRun serial = RunLexitally({"count", "--jobs", "1", "--format", "csv", dir.Path("files")}, dir);
    const ProgramRun parallel = RunLexitally({"count", "--jobs", "4", "--format", "csv", dir.Path("files")}, dir);
    EXPECT_EQ(serial.status, 1);
    EXPECT_EQ(parallel.status, serial.status);
    EXPECT_EQ(parallel.out, serial.out);
    EXPECT_EQ(parallel.err, serial.err);
    EXPECT_NE(serial.out.find("notes.html,2,"), std::string::npos);
}

// A count ended by a signal takes the programs it started with it and leaves no temporary
// folder behind, and the signal still ends it.
TEST(CountCommandTest, ASignalEndsTheHelpersAndRemovesTheTemporaryFolders) {
    using namespace std::chrono_literals;
    const struct {
        const char* helper;
        const char* file;
        const char* content;
    } cases[] = {
        {"pdftotext", "a.pdf", "%PDF-1.4"},
        {"soffice", "a.wpd", "\xFFWPC\x01\x02 not ours"},  // converted by LibreOffice in a private folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helper);
        CTempDir dir;
        const std::string pidFile = dir.Path("helper.pid");
        // The helper named by the case runs this shell line, which writes the shell's pid and then
        // execs sleep under that same pid, so the count stays busy in the helper until the signal
        // comes.
        CFakeOfficeSuite helper("echo $$ > '" + pidFile + "'; exec sleep 60", c.helper);
        const std::string file = dir.Write(c.file, c.content);
        const std::string temporary = dir.Path("tmp");
        std::filesystem::create_directories(temporary);
        // posix_spawn hands the child the environment as it stands at the call, so the variable
        // needs to be set only around the spawn.
        setenv("tmp", temporary.c_str(), 1);
        const char* arguments[] = {LEXITALLY_BINARY_PATH, "count", file.c_str(), nullptr};
        pid_t program = 0;
        ASSERT_EQ(
            posix_spawn(&program, LEXITALLY_BINARY_PATH, nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        unsetenv("tmp");
        // The file is made before the pid and its line end are in it: read until they are.
        pid_t helperPid = 0;
        // Up to 1000 tries 10 ms apart, about ten seconds; a line counts only when getline stopped
        // at its line end and not at the end of the file, so a half-written pid is never read.
        for (int wait = 0; wait < 1000 && helperPid <= 0; ++wait) {
            std::ifstream pidStream(pidFile);
            std::string line;
            if (std::getline(pidStream, line) && !pidStream.eof()) helperPid = std::atoi(line.c_str());
            if (helperPid <= 0) std::this_thread::sleep_for(10ms);
        }
        ASSERT_GT(helperPid, 0);
        // The wait status must show death by SIGTERM, so any cleanup the program does on the
        // signal must still end with that signal and not with a normal exit.
        kill(program, SIGTERM);
        int status = 0;
        waitpid(program, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        bool helperGone = false;
        // Polls for up to five seconds, 500 tries 10 ms apart.
        for (int wait = 0; wait < 500 && !helperGone; ++wait) {
            // Gone, or a zombie that its new parent has not reaped yet.
            std::ifstream stat("/proc/" + std::to_string(helperPid) + "/stat");
            std::string fields;
            // The state letter follows the last ')' and a space, and rfind is used because the
            // command name in parentheses may itself contain ')'; an unreadable stat file means
            // the process is gone.
            helperGone = !std::getline(stat, fields) || fields.substr(fields.rfind(')') + 2, 1) == "Z";
            if (!helperGone) std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(helperGone);
        // The temporary folder given to the program must be empty again after the signal.
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
    }
}

TEST(CountCommandTest, AListThatCannotBeWrittenIsAnErrorWithExitStatusThree) {
    CTempDir dir;
    const std::string file = dir.Write("a.txt", "some words");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Every write to /dev/full fails with "No space left on device", so the list cannot be
    // written, while standard error goes to a file that is read afterwards.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, dir.Path("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* arguments[] = {LEXITALLY_BINARY_PATH, "count", file.c_str(), nullptr};
    pid_t program = 0;
    ASSERT_EQ(posix_spawn(&program, LEXITALLY_BINARY_PATH, &actions, nullptr, const_cast<char**>(arguments), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(program, &status, 0);
    // Status 3 keeps a list that could not be written apart from the status 1 of left-out files.
    EXPECT_EQ(WEXITSTATUS(status), 3);
    std::ifstream errors(dir.Path("stderr.txt"));
    std::stringstream text;
    text << errors.rdbuf();
    EXPECT_NE(text.str().find("lexitally: the list could not be written: No space left on device"), std::string::npos)
        << text.str();
}

// Names are data: a spreadsheet must not run them, and their bytes must survive whatever
// they are.
TEST(CountCommandTest, CsvAndJsonKeepEveryNameWhole) {
    CTempDir dir;
    // Names starting with = or @ get a leading quote in CSV; a byte that is not UTF-8 is written
    // as a \xff escape and a real backslash is doubled so the two cannot be confused; JSON escapes
    // the backslashes of both forms again; and the last name's leading bytes pass through
    // unchanged in both formats.
    const struct {
        std::string name;
        const char* csv;   // the name's cell
        const char* json;  // the name's value as JSON writes it
    } cases[] = {
        {"=cmd.txt", "'=cmd.txt", "=cmd.txt"},
        {"@sum.txt", "'@sum.txt", "@sum.txt"},
        {"a\xFF"
         "b.txt",
         "a\\xffb.txt", "a\\\\xffb.txt"},
        {"back\\slash.txt", "back\\\\slash.txt", "back\\\\\\\\slash.txt"},
        {"\xEF\xBB\xBF"
         "bom.txt",
         "\xEF\xBB\xBF"
         "bom.txt",
         "\xEF\xBB\xBF"
         "bom.txt"},
    };
    // Each name becomes a file holding one word, so every row must read 1 word, 4 characters and 1
    // line.
    for (const auto& c : cases) dir.Write("files/" + c.name, "word");
    const ProgramRun csv = RunLexitally({"count", "--format", "csv", dir.Path("files")}, dir);
    const ProgramRun json = RunLexitally({"count", "--format", "json", dir.Path("files")}, dir);
    for (const auto& c : cases) {
        // Each search starts at a line end, so a match proves that the name opens its row.
        EXPECT_NE(csv.out.find("\n" + std::string(c.csv) + ",1,4,1,"), std::string::npos) << c.csv << "\n" << csv.out;
        EXPECT_NE(json.out.find("\"name\": \"" + std::string(c.json) + "\""), std::string::npos) << c.json << "\n"
                                                                                                 << json.out;
    }
}

TEST(CountCommandTest, ControlCharactersOfNamesAreShownAsEscapes) {
    CTempDir dir;
    // The first name holds control bytes and the second a multi-byte character; the table must
    // show both as escapes, with no raw escape byte left in the output.
    dir.Write("files/\x1b]0;title\x07.txt", "word");
    dir.Write(
        "files/rtl\xE2\x80\xAE"
        "cod.txt",
        "word");
    const ProgramRun run = RunLexitally({"count", dir.Path("files")}, dir);
    EXPECT_NE(run.out.find("\\x1b]0;title\\x07.txt"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("rtl\\u202ecod.txt"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    // On a terminal every format is shown so, line ends and tabs kept.
    EXPECT_EQ(output_text::ForTerminal(QString::fromUtf8("a\tb\nc\x1b\xC2\x9B\xE2\x81\xA6"), true),
              QString("a\tb\nc\\x1b\\x9b\\u2066"));
}

TEST(CountCommandTest, AFileThatMayNotBeReadSaysSo) {
    // File modes do not stop root, so when run as root the test cannot make a file that may not be
    // read.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    CTempDir dir;
    const std::string file = dir.Write("secret.txt", "word");
    // Mode 0 removes every permission, and the message must give that reason without claiming the
    // file is in use.
    chmod(file.c_str(), 0);
    const ProgramRun run = RunLexitally({"count", file}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The file could not be read: Permission denied."), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("in use"), std::string::npos);
}
