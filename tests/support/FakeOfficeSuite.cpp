#include "support/FakeOfficeSuite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

CScopedPath::CScopedPath(const std::string& path) {
    const char* saved = std::getenv("PATH");
    m_wasSet = saved != nullptr;
    if (saved) m_saved = saved;
    setenv("PATH", path.c_str(), 1);
}

CScopedPath::~CScopedPath() {
    if (m_wasSet)
        setenv("PATH", m_saved.c_str(), 1);
    else
        unsetenv("PATH");
}

namespace {

std::string WriteScript(const CTempDir& folder, const std::string& name, const std::string& action) {
    // The test's PATH holds only the fake, so the script names its own.
    const std::string script =
        "#!/bin/sh\nPATH=/usr/bin:/bin\n"
        "printf '%s\\n' \"$@\" > '" +
        folder.Path("arguments") +
        "'\n"
        "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
        "source=$1\n" +
        action + "\n";
    const std::string path = folder.Write("bin/" + name, script);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace

CFakeOfficeSuite::CFakeOfficeSuite(const std::string& action, const std::string& name)
    : m_program(WriteScript(m_folder, name, action)), m_path(m_folder.Path("bin")) {}

std::vector<std::string> CFakeOfficeSuite::Arguments() const {
    std::vector<std::string> arguments;
    std::ifstream file(m_folder.Path("arguments"));
    for (std::string line; std::getline(file, line);) arguments.push_back(line);
    return arguments;
}
