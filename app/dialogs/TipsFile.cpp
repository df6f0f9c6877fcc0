#include "app/dialogs/TipsFile.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

namespace {
// Longer lines come in pieces of this size, each piece read as a line of its own.
constexpr int kLineBuffer = 1000;
}  // namespace

CTipsFile::CTipsFile(const std::string& path) : m_file(std::fopen(path.c_str(), "r")) {}

CTipsFile::~CTipsFile() {
    if (m_file) std::fclose(m_file);
}

std::string CTipsFile::TimeStamp() const {
    struct stat status {};
    if (!m_file || fstat(fileno(m_file), &status) != 0) return {};
    char text[64] = {};
    if (!ctime_r(&status.st_mtime, text)) return {};
    std::string stamp = text;
    while (!stamp.empty() && std::strchr(" \t\r\n", stamp.back())) stamp.pop_back();
    return stamp;
}

bool CTipsFile::Seek(long position) { return m_file && std::fseek(m_file, position, SEEK_SET) == 0; }

long CTipsFile::Position() const { return m_file ? std::ftell(m_file) : -1; }

bool CTipsFile::IsTipLine(const char* line) { return line[0] != '\0' && !std::strchr(" \t\r\n;", line[0]); }

std::optional<std::string> CTipsFile::ReadNextTip() {
    if (!m_file) return std::nullopt;
    char line[kLineBuffer];
    // Reaching the end a second time without a tip means there is none: stop rather than
    // go round for ever.
    int endsReached = 0;
    while (endsReached < 2) {
        if (std::fgets(line, sizeof line, m_file)) {
            if (!IsTipLine(line)) continue;
            std::string tip = line;
            while (!tip.empty() && (tip.back() == '\n' || tip.back() == '\r')) tip.pop_back();
            return tip;
        }
        ++endsReached;
        std::clearerr(m_file);
        if (std::fseek(m_file, 0, SEEK_SET) != 0) return std::nullopt;
    }
    return std::nullopt;
}
