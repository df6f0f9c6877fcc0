#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "cli/CommandLine.h"
#include "cli/HelpCommand.h"
#include "cli/ReportCommand.h"
#include "core/TerminationCleanup.h"

// The window lives in a module beside the executable and is loaded only when it is wanted,
// so that counting from the command line starts without loading the GUI libraries.
namespace {

constexpr const char* kDesktopModule = "lexitally-desktop.so";
constexpr const char* kDesktopEntry = "LexitallyDesktopMain";

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
}

int RunDesktopModule(int argc, char** argv) {
    const std::string module = ProgramFolder() + kDesktopModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "lexitally: the desktop program could not be loaded: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kDesktopEntry));
    if (!entry) {
        std::fprintf(stderr, "lexitally: %s is not the desktop program of this version\n", module.c_str());
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    CTerminationCleanup::Instance().Install();
    if (IsCountCommand(argc, argv)) return RunCountCommand(argc, argv);
    if (IsAnalyzeCommand(argc, argv)) return RunAnalyzeCommand(argc, argv);
    if (IsReportCommand(argc, argv)) return RunReportCommand(argc, argv);
    if (IsHelpCommand(argc, argv)) return RunHelpCommand();
    return RunDesktopModule(argc, argv);
}
