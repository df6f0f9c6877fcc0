#include "document/FileEntryList.h"

#include <algorithm>
#include <unordered_set>

size_t CFileEntryList::AddSorted(std::unique_ptr<CFileEntry> entry) {
    const std::string& path = entry->GetPath();
    auto position = std::upper_bound(m_entries.begin(), m_entries.end(), path,
                                     [](const std::string& newPath, const std::unique_ptr<CFileEntry>& listed) {
                                         return ComparePaths(newPath, listed->GetPath()) < 0;
                                     });
    m_byPath.emplace(path, entry.get());
    const auto index = static_cast<size_t>(position - m_entries.begin());
    m_entries.insert(position, std::move(entry));
    return index;
}

CFileEntry* CFileEntryList::Find(const std::string& path) const {
    auto found = m_byPath.find(path);
    return found == m_byPath.end() ? nullptr : found->second;
}

std::optional<size_t> CFileEntryList::IndexOf(const CFileEntry* entry) const {
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [entry](const auto& e) { return e.get() == entry; });
    if (found == m_entries.end()) return std::nullopt;
    return static_cast<size_t>(found - m_entries.begin());
}

void CFileEntryList::RemoveEntry(const CFileEntry* entry) { RemoveEntries({const_cast<CFileEntry*>(entry)}); }

void CFileEntryList::RemoveEntries(const std::vector<CFileEntry*>& entries) {
    const std::unordered_set<const CFileEntry*> doomed(entries.begin(), entries.end());
    std::erase_if(m_entries, [&](const std::unique_ptr<CFileEntry>& entry) {
        if (!doomed.count(entry.get())) return false;
        auto indexed = m_byPath.find(entry->GetPath());
        if (indexed != m_byPath.end() && indexed->second == entry.get()) m_byPath.erase(indexed);
        return true;
    });
}

void CFileEntryList::RemoveAll() {
    m_byPath.clear();
    m_entries.clear();
}

bool CFileEntryList::Equals(const CFileEntryList& other) const {
    bool equal = true;
    for (const auto& entry : other) {
        const CFileEntry* mine = Find(entry->GetPath());
        if (!mine || !mine->Equals(*entry)) equal = false;
    }
    return equal && Size() == other.Size();
}
