/*
 * Exercises RunProcess and FindProgramOnPath by running small /bin/sh scripts and checking the
 * ProcessOutcome fields: exit status, captured output and standard error, start errors, time-outs,
 * stops and output limits. The kill tests have the shell start a background sleep and write its
 * pid to a file in a CTempDir. They then check through /proc that this helper ended, so they show
 * that the runner ends every process the program started, not just the program. HasEnded polls
 * because a kill is not delivered at once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/ProcessRunner.h"
#include "support/FakeOfficeSuite.h"
#include "support/TestEnvironment.h"

namespace {

using namespace std::chrono_literals;

// An empty timeLimit passes no limit on to RunProcess.
ProcessOutcome RunShell(const std::string& script, std::optional<std::chrono::milliseconds> timeLimit = {}) {
    return RunProcess("/bin/sh", {"-c", script}, timeLimit);
}

// Whether the process has ended (gone, or a zombie that nobody reaped yet). Waits a little,
// since the kernel takes its time to deliver a kill.
bool HasEnded(pid_t pid) {
    // 500 attempts of 10 ms give the kernel up to about five seconds before the process counts as
    // still running.
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string fields;
        // No readable /proc entry means the pid no longer exists.
        if (!std::getline(stat, fields)) return true;
        // The state letter follows the command name, which sits in parentheses and may itself hold
        // spaces or ')'. The search therefore starts from the last ')' and the state is two
        // characters later, after the space: in "123 (sh) Z ..." rfind finds ')' at 7 and the
        // character at 9 is "Z".
        if (fields.substr(fields.rfind(')') + 2, 1) == "Z") return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// Reads the pid the script wrote with echo $!, taken as the first number in the file.
pid_t ReadPid(const std::string& path) {
    std::ifstream file(path);
    pid_t pid = 0;
    file >> pid;
    return pid;
}

TEST(ProcessRunnerTest, ReportsExitStatusAndStandardErrorOrWhyItDidNotStart) {
    // The script writes to both streams and exits with 4; only the standard error text is kept and
    // checked, and a non-zero status is not success.
    const ProcessOutcome failed = RunShell("echo out; echo 'went wrong' >&2; exit 4");
    EXPECT_EQ(failed.exitStatus, 4);
    EXPECT_EQ(failed.standardError, "went wrong\n");
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_TRUE(RunShell("exit 0", 5s).Succeeded());
    // A shell ended by a signal has no exit status, which the outcome reports as -1.
    EXPECT_EQ(RunShell("kill -9 $$").exitStatus, -1);
    // A program that cannot start reports the errno of the failure in startError, here ENOENT for
    // a missing file.
    EXPECT_EQ(RunProcess("/nonexistent/program", {}).startError, ENOENT);
}

TEST(ProcessRunnerTest, TimeLimitKillsTheProgramWithEveryHelperItStarted) {
    CTempDir files;
    const std::string pidFile = files.Path("helper");
    // Each case carries a name so that a failed expectation says which script it came from.
    struct Case {
        const char* name;
        std::string script;
    } cases[] = {
        {"helper still running", "sleep 60 & echo $! > '" + pidFile + "'; wait"},
        {"standard error closed", "sleep 60 2>&- & echo $! > '" + pidFile + "'; exec 2>&-; wait"},
    };
    for (const auto& c : cases) {
        // 300 ms is far below the 60 s sleep, so only the time limit can end these scripts.
        const ProcessOutcome outcome = RunShell(c.script, 300ms);
        EXPECT_TRUE(outcome.timedOut) << c.name;
        EXPECT_EQ(outcome.exitStatus, -1) << c.name;
        // The helper's pid is checked, not the shell's, so the runner must have ended the helper
        // as well. In the second case the helper and then the shell give up standard error while
        // both still run, and the limit must still end them.
        EXPECT_TRUE(HasEnded(ReadPid(pidFile))) << c.name;
    }
}

TEST(ProcessRunnerTest, StopKillsTheProgramWithItsHelpersAndSaysSo) {
    CTempDir files;
    const std::string pidFile = files.Path("helper");
    // A second thread sets the flag after 200 ms; the callback passed as the fourth argument is
    // how RunProcess learns it should stop.
    std::atomic<bool> stop{false};
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(200ms);
        stop = true;
    });
    const ProcessOutcome outcome = RunProcess("/bin/sh", {"-c", "sleep 60 & echo $! > '" + pidFile + "'; wait"},
                                              std::nullopt, [&stop] { return stop.load(); });
    stopper.join();
    EXPECT_TRUE(outcome.stopped);
    // A stop is reported apart from a time-out, and no time limit was set here.
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_FALSE(outcome.Succeeded());
    EXPECT_TRUE(HasEnded(ReadPid(pidFile)));
    // A program that ends by itself is not taken for stopped.
    EXPECT_TRUE(RunProcess("/bin/sh", {"-c", "exit 0"}, std::nullopt, [] { return false; }).Succeeded());
}

TEST(ProcessRunnerTest, HelpersLeftBehindAfterANormalExitAreKilled) {
    CTempDir files;
    // The shell exits at once and succeeds, leaving a background sleep with its streams sent to
    // /dev/null; the runner must still end that helper.
    const ProcessOutcome outcome = RunShell("sleep 60 >/dev/null 2>&1 & echo $! > '" + files.Path("helper") + "'", 30s);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_TRUE(HasEnded(ReadPid(files.Path("helper"))));
}

TEST(ProcessRunnerTest, FindsTheFirstExecutableFileInTheAbsoluteFoldersOfPath) {
    CTempDir folders;
    const std::string executable = folders.Write("second/tool", "#!/bin/sh\n");
    std::filesystem::permissions(executable, std::filesystem::perms::owner_all);
    // A regular file without execute permission must be passed over.
    folders.Write("first/tool", "not executable");
    // A folder named like the program must not count as the program.
    std::filesystem::create_directories(folders.Path("third/tool"));
    const std::string previousFolder = std::filesystem::current_path();
    // With the current folder at the root of the test folders, a relative "second" entry would
    // resolve to the executable if relative entries were searched.
    std::filesystem::current_path(folders.Path());
    {
        // "second" relative: the current folder never decides which program runs.
        const std::string absolute = folders.Path("third") + ":" + folders.Path("first") + ":" + folders.Path("second");
        // Entries are, in order: relative "second" (skipped), an empty one (skipped), third (tool
        // is a folder), first (tool not executable), then second with a trailing '/'. The result
        // is joined without a doubled slash.
        CScopedPath path("second::" + absolute + "/");
        EXPECT_EQ(FindProgramOnPath("tool"), folders.Path("second") + "/tool");
        EXPECT_EQ(FindProgramOnPath("missing"), "");
        // A name holding a slash is not looked up on PATH and gives "".
        EXPECT_EQ(FindProgramOnPath("second/tool"), "");
    }
    {
        CScopedPath path("second");
        // A PATH with only a relative entry finds nothing, even though the current folder holds
        // second/tool.
        EXPECT_EQ(FindProgramOnPath("tool"), "");
    }
    // EXPECT failures do not return early, so the current folder is always put back for later
    // tests.
    std::filesystem::current_path(previousFolder);
}

}  // namespace

TEST(ProcessRunnerTest, KeepsTheFirstLinesOfStandardErrorAndCapsStandardOutput) {
    ProcessOptions options;
    // Standard output is capped at 100 bytes here.
    options.standardOutputLimit = 100;
    const ProcessOutcome lines = RunProcess(
        "/bin/sh", {"-c", "echo text; i=1; while [ $i -le 30 ]; do echo line $i >&2; i=$((i+1)); done"}, options);
    EXPECT_TRUE(lines.Succeeded());
    EXPECT_EQ(lines.standardOutput, "text\n");
    EXPECT_EQ(lines.standardError.rfind("line 1\n", 0), 0u);
    EXPECT_NE(lines.standardError.find("line 20\n"), std::string::npos);
    EXPECT_EQ(lines.standardError.find("line 21"), std::string::npos);
    // Of the 30 standard error lines, the first 20 are kept and the other 10 are counted in
    // standardErrorLinesLeftOut.
    EXPECT_EQ(lines.standardErrorLinesLeftOut, 10u);
    // One endless line is cut at the byte limit; the rest is not kept.
    const ProcessOutcome endless = RunProcess("/bin/sh", {"-c", "head -c 100000 /dev/zero | tr '\\0' x >&2"}, options);
    // The 100000 bytes form a single line with no newline, and only kKeptReportBytes of them are
    // kept.
    EXPECT_EQ(endless.standardError, std::string(ProcessOptions::kKeptReportBytes, 'x'));
    // More output than allowed stops the program and says so.
    const ProcessOutcome flood = RunProcess("/bin/sh", {"-c", "exec yes"}, options);
    EXPECT_TRUE(flood.outputTooLarge);
    EXPECT_FALSE(flood.Succeeded());
    // Even when stopped, no more than the limit is kept.
    EXPECT_LE(flood.standardOutput.size(), 100u);
}
