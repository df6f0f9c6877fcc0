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
    if (mkdtemp(buffer.data()))  // mode 0700
        m_path = buffer.data();
    else
        m_error = errno;
}

CPrivateTempFolder::~CPrivateTempFolder() {
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
