/*
 * Cleans up after the program when SIGINT, SIGTERM or SIGHUP arrives, using a pipe between the
 * signal handler and a detached watcher thread. Install creates the pipe, starts the watcher and
 * installs the handler. After a signal, the watcher locks the registry for good, kills every
 * registered process group, removes every registered folder, and re-raises the signal with its
 * default action. SpawnRegistered, ForgetProcessGroup, AddFolder and ForgetFolder keep the two
 * registries under one mutex.
 */
#include "core/TerminationCleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Stays -1 until Install has made the pipe. Only the handler writes to it.
int g_writeEnd = -1;

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<pid_t>& Groups() {
    static std::vector<pid_t> groups;
    return groups;
}

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders;
    return folders;
}

extern "C" void OnTerminationSignal(int signalNumber) {
    // write may change errno, so it is restored for the code that the signal interrupted.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (write(g_writeEnd, &byte, 1) < 0) {
        // Nothing can be done inside a handler; the signal's default action follows below.
    }
    errno = savedErrno;
}

template <typename T>
void Erase(std::vector<T>& items, const T& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
}

}  // namespace

CTerminationCleanup& CTerminationCleanup::Instance() {
    static CTerminationCleanup instance;
    return instance;
}

void CTerminationCleanup::Install() {
    static std::once_flag installed;
    std::call_once(installed, [this] {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        g_writeEnd = ends[1];
        std::thread([this, readEnd = ends[0]] { Watch(readEnd); }).detach();
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signalNumber : kSignals) {
            // A signal that was ignored when we started (nohup) stays ignored.
            struct sigaction previous {};
            sigaction(signalNumber, nullptr, &previous);
            if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
        }
    });
}

void CTerminationCleanup::Watch(int readEnd) {
    unsigned char byte = 0;
    // Blocks until a signal number arrives, retrying reads that a signal interrupts.
    while (read(readEnd, &byte, 1) < 0 && errno == EINTR) {
    }
    // The registry stays locked: no program is started and no folder forgotten any more.
    RegistryMutex().lock();
    CleanUp();
    // The default action is restored before raising, so the process ends with the signal's own
    // status. Otherwise the handler would only write to the pipe again.
    signal(byte, SIG_DFL);
    raise(byte);
    _exit(128 + byte);  // only when the default action does not end the process
}

void CTerminationCleanup::CleanUp() {
    // A negative pid sends the signal to the whole process group, including any children the
    // started program made.
    for (const pid_t group : Groups()) kill(-group, SIGKILL);
    for (const std::string& folder : Folders()) {
        std::error_code ignored;
        // Errors are ignored, so one folder that cannot be removed does not keep the others from
        // being removed.
        std::filesystem::remove_all(folder, ignored);
    }
}

pid_t CTerminationCleanup::SpawnRegistered(const std::function<pid_t()>& spawn) {
    const std::lock_guard lock(RegistryMutex());
    const pid_t child = spawn();
    // Only a started program (a positive pid) is registered.
    if (child > 0) Groups().push_back(child);
    return child;
}

void CTerminationCleanup::ForgetProcessGroup(pid_t group) {
    const std::lock_guard lock(RegistryMutex());
    Erase(Groups(), group);
}

void CTerminationCleanup::AddFolder(const std::string& path) {
    const std::lock_guard lock(RegistryMutex());
    Folders().push_back(path);
}

void CTerminationCleanup::ForgetFolder(const std::string& path) {
    const std::lock_guard lock(RegistryMutex());
    Erase(Folders(), path);
}
