#include "core/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

std::string GetTempFolder() {
    for (const char* name : {"tmp", "temp", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string folder(value);
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            return folder;
        }
    }
    return "/tmp";
}

CPrivateTempFolder::CPrivateTempFolder() {
    std::string pattern = GetTempFolder() + "/lexitally-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // Absolute, so that a relative temporary folder such as "-t" cannot pass for an option
    // of the programs that are given paths inside it.
    if (mkdtemp(buffer.data()))  // mode 0700
        m_path = std::filesystem::absolute(buffer.data()).string();
    else
        m_error = errno;
}

CPrivateTempFolder::~CPrivateTempFolder() {
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
