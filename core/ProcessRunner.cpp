#include "core/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "core/TerminationCleanup.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long the program may run: until a deadline, until the caller asks it to stop, or both.
class CRunLimit {
public:
    CRunLimit(std::optional<std::chrono::milliseconds> timeLimit, const std::function<bool()>& stopRequested)
        : m_stopRequested(stopRequested) {
        if (timeLimit) m_deadline = Clock::now() + *timeLimit;
    }

    bool Bounded() const { return m_deadline || m_stopRequested; }
    bool StopRequested() const { return m_stopRequested && m_stopRequested(); }
    bool Reached() const { return (m_deadline && Clock::now() >= *m_deadline) || StopRequested(); }

    // Milliseconds that poll() may wait: -1 without a limit, 0 once the deadline has passed,
    // and no longer than the interval at which a stop is looked for.
    int PollTimeout() const {
        long long wait = m_stopRequested ? kStopCheckMs : -1;
        if (m_deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now()).count();
            const long long bounded = std::clamp<long long>(left, 0, INT_MAX);
            wait = wait < 0 ? bounded : std::min(wait, bounded);
        }
        return static_cast<int>(wait);
    }

private:
    static constexpr long long kStopCheckMs = 100;
    std::optional<Clock::time_point> m_deadline;
    const std::function<bool()>& m_stopRequested;
};

// The first lines of a report, and how many lines followed them.
class CReportCapture {
public:
    explicit CReportCapture(std::string& kept, size_t& linesLeftOut) : m_kept(kept), m_linesLeftOut(linesLeftOut) {}

    void Append(std::string_view data) {
        while (!data.empty() && !m_full) {
            const size_t lineFeed = data.find('\n');
            const size_t line = lineFeed == std::string_view::npos ? data.size() : lineFeed + 1;
            const size_t room = ProcessOptions::kKeptReportBytes - m_kept.size();
            m_kept.append(data.substr(0, std::min(line, room)));
            data.remove_prefix(std::min(line, room));
            if (lineFeed != std::string_view::npos && line <= room) ++m_lines;
            m_full = m_lines == ProcessOptions::kKeptReportLines || m_kept.size() == ProcessOptions::kKeptReportBytes;
        }
        m_linesLeftOut += static_cast<size_t>(std::count(data.begin(), data.end(), '\n'));
    }

private:
    std::string& m_kept;
    size_t& m_linesLeftOut;
    size_t m_lines = 0;
    bool m_full = false;
};

enum class ReadResult { Closed, LimitReached, OutputTooLarge };

// Reads standard error, and standard output when it is collected, until the program closes
// both.
ReadResult ReadUntilClosed(int errorPipe, int outputPipe, const CRunLimit& limit, const ProcessOptions& options,
                           ProcessOutcome& outcome) {
    CReportCapture report(outcome.standardError, outcome.standardErrorLinesLeftOut);
    char buffer[65536];
    pollfd pipes[2] = {{errorPipe, POLLIN, 0}, {outputPipe, POLLIN, 0}};
    while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
        const int ready = poll(pipes, 2, limit.PollTimeout());
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return ReadResult::Closed;  // nothing more can be read; the exit still decides
        if (ready == 0) {
            if (limit.Reached()) return ReadResult::LimitReached;
            continue;
        }
        for (pollfd& pipe : pipes) {
            if (pipe.fd < 0 || pipe.revents == 0) continue;
            const ssize_t got = read(pipe.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                pipe.fd = -1;  // poll() passes over negative descriptors
                continue;
            }
            const std::string_view data(buffer, static_cast<size_t>(got));
            if (&pipe == &pipes[0]) {
                report.Append(data);
            } else if (outcome.standardOutput.size() + data.size() > *options.standardOutputLimit) {
                return ReadResult::OutputTooLarge;
            } else {
                outcome.standardOutput.append(data);
            }
        }
    }
    return ReadResult::Closed;
}

// Waits until the program has ended without reaping it, so its process id (and with it its
// process group's) stays reserved until we are done; false when the limit came first.
bool WaitForExit(pid_t child, const CRunLimit& limit) {
    for (;;) {
        siginfo_t info{};
        const int flags = WEXITED | WNOWAIT | (limit.Bounded() ? WNOHANG : 0);
        if (waitid(P_PID, static_cast<id_t>(child), &info, flags) != 0) {
            if (errno == EINTR) continue;
            return true;  // not our child any more: nothing to wait for
        }
        if (info.si_pid == child || !limit.Bounded()) return true;
        if (limit.Reached()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int Reap(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The spawn settings: standard error into a pipe, standard output into another or on
// /dev/null, standard input on /dev/null, and a process group of the program's own when asked.
class CSpawnSettings {
public:
    CSpawnSettings(int standardError, int standardOutput, bool ownProcessGroup) {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_adddup2(&m_actions, standardError, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (standardOutput >= 0)
            posix_spawn_file_actions_adddup2(&m_actions, standardOutput, STDOUT_FILENO);
        else
            posix_spawn_file_actions_addopen(&m_actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_init(&m_attributes);
        if (ownProcessGroup) {
            posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP);
            posix_spawnattr_setpgroup(&m_attributes, 0);
        }
    }
    ~CSpawnSettings() {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    CSpawnSettings(const CSpawnSettings&) = delete;
    CSpawnSettings& operator=(const CSpawnSettings&) = delete;

    int Spawn(pid_t& child, const std::string& program, const std::vector<std::string>& arguments) const {
        std::vector<std::string> all{program};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        return posix_spawnp(&child, program.c_str(), &m_actions, &m_attributes, argv.data(), environ);
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// A pipe whose ends close with it; both ends are closed on exec, the child gets its own
// end through dup2.
class CPipe {
public:
    CPipe() {
        if (pipe2(m_ends, O_CLOEXEC) != 0) m_error = errno;
    }
    ~CPipe() {
        CloseWriteEnd();
        if (m_ends[0] >= 0) close(m_ends[0]);
    }
    CPipe(const CPipe&) = delete;
    CPipe& operator=(const CPipe&) = delete;

    int Error() const { return m_error; }
    int ReadEnd() const { return m_ends[0]; }
    int WriteEnd() const { return m_ends[1]; }
    void CloseWriteEnd() {
        if (m_ends[1] >= 0) close(m_ends[1]);
        m_ends[1] = -1;
    }

private:
    int m_ends[2] = {-1, -1};
    int m_error = 0;
};

}  // namespace

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::optional<std::chrono::milliseconds> timeLimit,
                          const std::function<bool()>& stopRequested) {
    return RunProcess(program, arguments, ProcessOptions{timeLimit, stopRequested, std::nullopt});
}

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options) {
    ProcessOutcome outcome;
    const CRunLimit limit(options.timeLimit, options.stopRequested);
    CPipe errorPipe;
    std::optional<CPipe> outputPipe;
    if (options.standardOutputLimit) outputPipe.emplace();
    outcome.startError = errorPipe.Error() != 0 ? errorPipe.Error() : outputPipe ? outputPipe->Error() : 0;
    if (outcome.startError != 0) return outcome;
    const bool ownProcessGroup = limit.Bounded();
    const CSpawnSettings settings(errorPipe.WriteEnd(), outputPipe ? outputPipe->WriteEnd() : -1, ownProcessGroup);
    pid_t child = 0;
    const auto spawn = [&] {
        outcome.startError = settings.Spawn(child, program, arguments);
        return outcome.startError == 0 ? child : 0;
    };
    if (ownProcessGroup)
        CTerminationCleanup::Instance().SpawnRegistered(spawn);
    else
        spawn();
    errorPipe.CloseWriteEnd();
    if (outputPipe) outputPipe->CloseWriteEnd();
    if (outcome.startError != 0) return outcome;
    const ReadResult read =
        ReadUntilClosed(errorPipe.ReadEnd(), outputPipe ? outputPipe->ReadEnd() : -1, limit, options, outcome);
    const bool ended = read == ReadResult::Closed && WaitForExit(child, limit);
    outcome.outputTooLarge = read == ReadResult::OutputTooLarge;
    outcome.stopped = !ended && !outcome.outputTooLarge && limit.StopRequested();
    outcome.timedOut = !ended && !outcome.outputTooLarge && !outcome.stopped;
    // The whole group goes, before the program is reaped: helpers it left behind, or all of
    // it when its time ran out. Until it is reaped its id cannot name another group.
    if (ownProcessGroup) {
        kill(-child, SIGKILL);
        CTerminationCleanup::Instance().ForgetProcessGroup(child);
    } else if (outcome.outputTooLarge) {
        kill(child, SIGKILL);
    }
    const int exitStatus = Reap(child);
    if (ended) outcome.exitStatus = exitStatus;
    return outcome;
}

std::string FindProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return {};
    std::string_view folders(path);
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') continue;
        const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + name;
        struct stat status;
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}
