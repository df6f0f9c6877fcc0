#pragma once
#include <sys/types.h>

#include <functional>
#include <string>

// What a count leaves behind outside the process, put right when the program is ended by
// SIGINT, SIGTERM or SIGHUP: the process groups of the programs it started (pdftotext,
// LibreOffice) are killed and its private temporary folders removed, and then the signal
// ends the program as it would have without us.
//
// The signal handler only writes the signal's number into a pipe (async-signal-safe); a
// watcher thread does the work in normal context, where removing a folder tree is allowed.
// The same mechanism serves the command line and the desktop program, so no event loop is
// needed.
class CTerminationCleanup {
public:
    static CTerminationCleanup& Instance();

    // Installs the handlers and starts the watcher; once per process, from main().
    void Install();

    // Runs spawn, which starts a program in a process group of its own and returns its
    // process id (0 when it did not start), with the registry locked, so that a signal
    // cannot come between the start and the registration; the group is then killed on a
    // signal until ForgetProcessGroup.
    pid_t SpawnRegistered(const std::function<pid_t()>& spawn);
    void ForgetProcessGroup(pid_t group);

    void AddFolder(const std::string& path);
    void ForgetFolder(const std::string& path);

private:
    CTerminationCleanup() = default;
    void Watch(int readEnd);
    void CleanUp();
};
