#include "document/LexitallyDoc.h"

#include <utility>

#include "core/Strings.h"

CLexitallyDoc::CLexitallyDoc() : m_applicationName(LoadString(IDS_APP_TITLE)) {}

CLexitallyDoc::~CLexitallyDoc() = default;

void CLexitallyDoc::AddObserver(IDocumentObserver* observer) { m_observers.push_back(observer); }

void CLexitallyDoc::RemoveObserver(IDocumentObserver* observer) { std::erase(m_observers, observer); }

void CLexitallyDoc::Notify(UpdateHint hint) {
    for (auto* observer : m_observers) observer->Update(hint);
}

void CLexitallyDoc::FileCounted(std::unique_ptr<CFileEntry> entry) {
    AddToTotals(*entry);
    const size_t index = m_list.AddSorted(std::move(entry));
    for (auto* observer : m_observers) observer->EntryInserted(index);
}

void CLexitallyDoc::FileRecounted(CFileEntry& entry, const CFileEntry& counted) {
    const bool changed = !entry.Equals(counted);
    entry.CopyCountsFrom(counted);
    if (!changed) return;
    RecalculateTotals();
    Notify(UpdateHint::CountsChanged);
}

std::unordered_set<std::string> CLexitallyDoc::ListedPaths() const {
    std::unordered_set<std::string> paths;
    for (const auto& entry : m_list) paths.insert(entry->GetPath());
    return paths;
}

void CLexitallyDoc::ClearList() { KeepRemoved(m_list.TakeAll()); }

void CLexitallyDoc::RemoveEntries(const std::vector<CFileEntry*>& entries) { KeepRemoved(m_list.TakeEntries(entries)); }

// Removing nothing leaves the removal before it undoable.
void CLexitallyDoc::KeepRemoved(std::vector<std::unique_ptr<CFileEntry>> removed) {
    if (removed.empty()) return;
    m_removed = std::move(removed);
    RecalculateTotals();
    Notify(UpdateHint::ListChanged);
}

std::vector<CFileEntry*> CLexitallyDoc::UndoRemoval() {
    std::vector<CFileEntry*> restored;
    if (m_removed.empty()) return restored;
    for (auto& entry : std::exchange(m_removed, {})) {
        if (m_list.Find(entry->GetPath())) continue;
        restored.push_back(entry.get());
        m_list.AddSorted(std::move(entry));
    }
    RecalculateTotals();
    Notify(UpdateHint::ListChanged);
    return restored;
}

void CLexitallyDoc::SettingsChanged() {
    RecalculateTotals();
    Notify(UpdateHint::OptionsChanged);
}

void CLexitallyDoc::RecalculateTotals() {
    m_totals = {};
    for (const auto& entry : m_list) AddToTotals(*entry);
}

void CLexitallyDoc::AddToTotals(const CFileEntry& entry) {
    m_totals.characters += entry.GetCharacters();
    m_totals.standardLines += entry.GetStandardLines();
    m_totals.words += entry.GetWords();
    m_totals.files += 1;
}
