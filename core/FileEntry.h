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

    uint32_t GetWords() const;
    uint32_t GetCharacters() const;
    uint32_t GetCharactersWithSpaces() const;
    uint32_t GetCharactersWithoutSpaces() const;
    uint32_t GetStandardLines() const;
    uint32_t GetTextLines() const;
    uint32_t GetParagraphs() const;
    uint32_t GetPages() const;

    const std::string& GetPath() const { return m_path; }
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetExtension() const { return m_extension; }
    uint32_t GetSize() const { return m_size; }
    void SetSize(uint32_t size) { m_size = size; }

    CCounts mainCounts;
    CCounts objectCounts;
    // Embedded objects were not opened, as "Include Objects" was off when the file was
    // counted: objectCounts lacks their text until the file is counted with it on.
    bool embeddedObjectsSkipped = false;

private:
    uint32_t Combined(uint32_t CCounts::*counter) const;

    std::string m_path;
    std::string m_folder;
    std::string m_fileName;
    std::string m_extension;
    uint32_t m_size = 0;
    std::unique_ptr<CCounter> m_counter;
};

// Standard lines from characters: c / n rounded half up, at least 1 when c is not 0.
uint32_t StandardLines(uint32_t characters, uint32_t charactersPerLine);

// Case-insensitive comparison of two paths, the order of the file list.
int ComparePaths(const std::string& a, const std::string& b);
bool ExtensionIs(const std::string& extension, const char* lowerCaseExtension);
std::string ToLowerAscii(std::string text);
