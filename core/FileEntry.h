#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Counts.h"

class CCounter;

// One listed file: its path and the parts of it, its size, the counts of its body text and
// of the text held in objects, and the counter that counts it. Every count that the user
// sees is read through the accessors, which apply "Include Objects" and the characters
// setting.
class CFileEntry {
public:
    CFileEntry();
    explicit CFileEntry(const std::string& path);
    virtual ~CFileEntry();
    CFileEntry(const CFileEntry&) = delete;
    CFileEntry& operator=(const CFileEntry&) = delete;

    void SetPath(const std::string& path);
    // Destroys the attached counter and attaches this one (or none).
    void SetCounter(std::unique_ptr<CCounter> counter);
    CCounter* GetCounter() const { return m_counter.get(); }
    void CopyCountsFrom(const CFileEntry& other);
    // Same path (exact: Linux names are case-sensitive) and equal counts.
    bool Equals(const CFileEntry& other) const;
    std::string Format() const;

    uint64_t GetWords() const;
    uint64_t GetCharacters() const;
    uint64_t GetCharactersWithSpaces() const;
    uint64_t GetCharactersWithoutSpaces() const;
    uint64_t GetStandardLines() const;
    uint64_t GetTextLines() const;
    uint64_t GetParagraphs() const;
    uint64_t GetPages() const;

    const std::string& GetPath() const { return m_path; }
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetExtension() const { return m_extension; }
    uint64_t GetSize() const { return m_size; }
    void SetSize(uint64_t size) { m_size = size; }

    CCounts mainCounts;
    CCounts objectCounts;
    // Embedded objects were not opened, as "Include Objects" was off when the file was
    // counted: objectCounts lacks their text until the file is counted with it on.
    bool embeddedObjectsSkipped = false;

private:
    uint64_t Combined(uint64_t CCounts::*counter) const;

    std::string m_path;
    std::string m_folder;
    std::string m_fileName;
    std::string m_extension;
    uint64_t m_size = 0;
    std::unique_ptr<CCounter> m_counter;
};

// Standard lines from characters: c / n rounded half up, at least 1 when c is not 0.
uint64_t StandardLines(uint64_t characters, uint32_t charactersPerLine);

// Case-insensitive comparison of two paths, the order of the file list.
int ComparePaths(const std::string& a, const std::string& b);
bool ExtensionIs(const std::string& extension, const char* lowerCaseExtension);
std::string ToLowerAscii(std::string text);
