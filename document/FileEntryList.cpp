#include "document/FileEntryList.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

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

void CFileEntryList::RemoveEntries(const std::vector<CFileEntry*>& entries) { TakeEntries(entries); }

void CFileEntryList::RemoveAll() { TakeAll(); }

std::vector<std::unique_ptr<CFileEntry>> CFileEntryList::TakeEntries(const std::vector<CFileEntry*>& entries) {
    const std::unordered_set<const CFileEntry*> doomed(entries.begin(), entries.end());
    std::vector<std::unique_ptr<CFileEntry>> taken;
    std::vector<std::unique_ptr<CFileEntry>> kept;
    kept.reserve(m_entries.size());
    for (auto& entry : m_entries) {
        if (!doomed.count(entry.get())) {
            kept.push_back(std::move(entry));
            continue;
        }
        auto indexed = m_byPath.find(entry->GetPath());
        if (indexed != m_byPath.end() && indexed->second == entry.get()) m_byPath.erase(indexed);
        taken.push_back(std::move(entry));
    }
    m_entries = std::move(kept);
    return taken;
}

std::vector<std::unique_ptr<CFileEntry>> CFileEntryList::TakeAll() {
    m_byPath.clear();
    return std::exchange(m_entries, {});
}

bool CFileEntryList::Equals(const CFileEntryList& other) const {
    bool equal = true;
    for (const auto& entry : other) {
        const CFileEntry* mine = Find(entry->GetPath());
        if (!mine || !mine->Equals(*entry)) equal = false;
    }
    return equal && Size() == other.Size();
}
