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
    std::string standardError;

    bool Succeeded() const { return startError == 0 && !timedOut && !stopped && exitStatus == 0; }
};

// Runs a program with an argument vector (no shell), standard input and output on /dev/null,
// and collects what it writes on standard error. A program without a slash is looked up on
// PATH. With a time limit the program runs in a process group of its own that is killed
// whole when the limit passes, so helpers it started cannot outlive it; that group is also
// killed after a normal exit, so no stray helper keeps running. stopRequested, when given, is
// asked a few times a second; when it answers true the program is killed the same way.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::optional<std::chrono::milliseconds> timeLimit = std::nullopt,
                          const std::function<bool()>& stopRequested = {});

// The path of the first executable regular file called name in the folders of PATH; empty
// when there is none. Relative folders of PATH are skipped, so the current folder never
// decides which program runs.
std::string FindProgramOnPath(const std::string& name);
