#include "app/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

bool HasDisplayForWindow(int argc, char** argv) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=") ||
            argument.starts_with("--platform="))
            return true;
    }
    return false;
}

const char* NoDisplayMessage() {
    return "lexitally: no display to open the window on; use 'lexitally count PATH...' to count from the command "
           "line\n";
}
