#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const CTempDir& home) {
    std::string command = "XDG_CONFIG_HOME=" + Quote(home.Path("config")) +
                          " XDG_DATA_HOME=" + Quote(home.Path("data")) + " " + Quote(program);
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " 2>" + Quote(home.Path("stderr.txt"));
    ProgramRun run{};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        size_t got;
        while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
        run.status = WEXITSTATUS(pclose(pipe));
    }
    std::ifstream errors(home.Path("stderr.txt"));
    std::stringstream text;
    text << errors.rdbuf();
    run.err = text.str();
    return run;
}
