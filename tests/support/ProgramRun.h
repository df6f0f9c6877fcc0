#pragma once
// Runs the program as a user would from a shell, with its own settings and data folders.
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// XDG_CONFIG_HOME and XDG_DATA_HOME are home's "config" and "data" folders.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const CTempDir& home);

#ifdef LEXITALLY_BINARY_PATH
inline ProgramRun RunLexitally(const std::vector<std::string>& arguments, const CTempDir& home) {
    return RunProgram(LEXITALLY_BINARY_PATH, arguments, home);
}
#endif
