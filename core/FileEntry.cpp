#include "core/FileEntry.h"

#include <cstring>
#include <strings.h>

#include "core/Counter.h"
#include "core/Settings.h"

CFileEntry::CFileEntry() = default;

CFileEntry::CFileEntry(const std::string& path) { SetPath(path); }

CFileEntry::~CFileEntry() = default;

void CFileEntry::SetPath(const std::string& path) {
    m_path = path;
    const auto slash = path.rfind('/');
    m_folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    m_fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = m_fileName.rfind('.');
    const size_t extensionPartLength = dot == std::string::npos ? 0 : m_fileName.size() - dot;
    m_extension = extensionPartLength >= 2 ? m_fileName.substr(dot + 1) : std::string();
}

void CFileEntry::SetCounter(std::unique_ptr<CCounter> counter) { m_counter = std::move(counter); }

void CFileEntry::CopyCountsFrom(const CFileEntry& other) {
    mainCounts = other.mainCounts;
    objectCounts = other.objectCounts;
    embeddedObjectsSkipped = other.embeddedObjectsSkipped;
    m_size = other.m_size;
}

bool CFileEntry::Equals(const CFileEntry& other) const {
    return m_path == other.m_path && mainCounts.Equals(other.mainCounts) && objectCounts.Equals(other.objectCounts);
}

std::string CFileEntry::Format() const {
    return m_path + '\t' + FormatStoredCount(m_size / 1024) + '\t' + mainCounts.Format() + '\t' + objectCounts.Format();
}

uint64_t CFileEntry::Combined(uint64_t CCounts::*counter) const {
    return IncludeObjects() ? mainCounts.*counter + objectCounts.*counter : mainCounts.*counter;
}

uint64_t CFileEntry::GetWords() const { return Combined(&CCounts::words); }

uint64_t CFileEntry::GetCharacters() const {
    return IncludeObjects() ? mainCounts.GetCharacters() + objectCounts.GetCharacters() : mainCounts.GetCharacters();
}

uint64_t CFileEntry::GetCharactersWithSpaces() const { return Combined(&CCounts::charactersWithSpaces); }
uint64_t CFileEntry::GetCharactersWithoutSpaces() const { return Combined(&CCounts::characters); }
uint64_t CFileEntry::GetStandardLines() const { return StandardLines(GetCharacters(), CachedCharactersPerLine()); }
uint64_t CFileEntry::GetTextLines() const { return Combined(&CCounts::textLines); }
uint64_t CFileEntry::GetParagraphs() const { return Combined(&CCounts::paragraphs); }
uint64_t CFileEntry::GetPages() const { return Combined(&CCounts::pages); }

uint64_t StandardLines(uint64_t characters, uint32_t charactersPerLine) {
    const uint64_t n = charactersPerLine == 0 ? 1 : charactersPerLine;  // only a hand-edited store holds 0
    const uint64_t lines = (n / 2 + characters) / n;
    return lines == 0 && characters != 0 ? 1 : lines;
}

int ComparePaths(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()); }

bool ExtensionIs(const std::string& extension, const char* lowerCaseExtension) {
    return strcasecmp(extension.c_str(), lowerCaseExtension) == 0;
}

std::string ToLowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
