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

// Collects standard error until the program closes it; false when the limit came first.
bool ReadUntilClosed(int pipe, const CRunLimit& limit, std::string& text) {
    char buffer[4096];
    for (;;) {
        pollfd readable{pipe, POLLIN, 0};
        const int ready = poll(&readable, 1, limit.PollTimeout());
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            if (limit.Reached()) return false;
            continue;
        }
        if (ready < 0) return true;  // nothing more can be read; the exit still decides
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        text.append(buffer, static_cast<size_t>(got));
    }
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

// The spawn settings: standard error into a pipe, the other two on /dev/null, and a process
// group of the program's own when asked.
class CSpawnSettings {
public:
    CSpawnSettings(int standardError, bool ownProcessGroup) {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_adddup2(&m_actions, standardError, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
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

}  // namespace

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::optional<std::chrono::milliseconds> timeLimit,
                          const std::function<bool()>& stopRequested) {
    ProcessOutcome outcome;
    const CRunLimit limit(timeLimit, stopRequested);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        outcome.startError = errno;
        return outcome;
    }
    pid_t child = 0;
    const bool ownProcessGroup = limit.Bounded();
    outcome.startError = CSpawnSettings(pipeEnds[1], ownProcessGroup).Spawn(child, program, arguments);
    close(pipeEnds[1]);
    if (outcome.startError != 0) {
        close(pipeEnds[0]);
        return outcome;
    }
    const bool ended = ReadUntilClosed(pipeEnds[0], limit, outcome.standardError) && WaitForExit(child, limit);
    close(pipeEnds[0]);
    outcome.stopped = !ended && limit.StopRequested();
    outcome.timedOut = !ended && !outcome.stopped;
    // The whole group goes, before the program is reaped: helpers it left behind, or all of
    // it when its time ran out.
    if (ownProcessGroup) kill(-child, SIGKILL);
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
