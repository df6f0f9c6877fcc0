#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a program started by RunProcess ended.
struct ProcessOutcome {
    int startError = 0;     // errno when the program could not be started
    bool timedOut = false;  // stopped because its time limit passed
    bool stopped = false;   // stopped because the caller asked for it
    int exitStatus = -1;    // its exit code; -1 when a signal ended it
    // The first lines of what it wrote on standard error, and how many lines more there were.
    std::string standardError;
    size_t standardErrorLinesLeftOut = 0;
    // What it wrote on standard output, when that was asked for; outputTooLarge when it wrote
    // more than allowed and was stopped for it.
    std::string standardOutput;
    bool outputTooLarge = false;

    bool Succeeded() const { return startError == 0 && !timedOut && !stopped && !outputTooLarge && exitStatus == 0; }
};

// How a program may run. Standard error is kept to its first kKeptReportLines lines (at most
// kKeptReportBytes bytes): a damaged file can make a program write hundreds of megabytes of
// warnings, and nobody reads more than the first ones.
struct ProcessOptions {
    static constexpr size_t kKeptReportLines = 20;
    static constexpr size_t kKeptReportBytes = 16 * 1024;

    std::optional<std::chrono::milliseconds> timeLimit;
    std::function<bool()> stopRequested;
    // Collect standard output (else it goes to /dev/null), up to this many bytes.
    std::optional<size_t> standardOutputLimit;
};

// Runs a program with an argument vector (no shell), standard input and output on /dev/null,
// and collects the first lines of what it writes on standard error. A program without a slash is looked up on
// PATH. With a time limit the program runs in a process group of its own that is killed
// whole when the limit passes, so helpers it started cannot outlive it; that group is also
// killed after a normal exit, so no stray helper keeps running. stopRequested, when given, is
// asked a few times a second; when it answers true the program is killed the same way. While
// it runs, its group is registered for CTerminationCleanup, so a signal that ends us ends it.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::optional<std::chrono::milliseconds> timeLimit = std::nullopt,
                          const std::function<bool()>& stopRequested = {});
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options);

// The path of the first executable regular file called name in the folders of PATH; empty
// when there is none. Relative folders of PATH are skipped, so the current folder never
// decides which program runs.
std::string FindProgramOnPath(const std::string& name);
