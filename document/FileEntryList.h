#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/FileEntry.h"

// The entries of the file list, owned, in ascending case-insensitive path order (an entry
// whose path compares equal to listed ones goes after them). Lookup by path is exact, as
// Linux file names are case-sensitive.
class CFileEntryList {
public:
    CFileEntryList() = default;
    CFileEntryList(const CFileEntryList&) = delete;
    CFileEntryList& operator=(const CFileEntryList&) = delete;

    // Inserts in order; returns the entry's index.
    size_t AddSorted(std::unique_ptr<CFileEntry> entry);
    CFileEntry* Find(const std::string& path) const;
    void RemoveEntry(const CFileEntry* entry);
    void RemoveEntries(const std::vector<CFileEntry*>& entries);
    void RemoveAll();
    // Take the listed entries among these, or all, out of the list and hand them over.
    std::vector<std::unique_ptr<CFileEntry>> TakeEntries(const std::vector<CFileEntry*>& entries);
    std::vector<std::unique_ptr<CFileEntry>> TakeAll();
    // Every entry of other has an equal entry here, and both hold as many entries.
    bool Equals(const CFileEntryList& other) const;

    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    CFileEntry& At(size_t index) const { return *m_entries[index]; }
    std::optional<size_t> IndexOf(const CFileEntry* entry) const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::unique_ptr<CFileEntry>> m_entries;
    std::unordered_map<std::string, CFileEntry*> m_byPath;
};
