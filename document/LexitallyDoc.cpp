#include "document/LexitallyDoc.h"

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
    Notify(UpdateHint::ListChanged);
}

std::unordered_set<std::string> CLexitallyDoc::ListedPaths() const {
    std::unordered_set<std::string> paths;
    for (const auto& entry : m_list) paths.insert(entry->GetPath());
    return paths;
}

void CLexitallyDoc::ClearList() {
    m_list.RemoveAll();
    m_totals = {};
    Notify(UpdateHint::ListChanged);
}

void CLexitallyDoc::RemoveEntries(const std::vector<CFileEntry*>& entries) {
    m_list.RemoveEntries(entries);
    RecalculateTotals();
    Notify(UpdateHint::ListChanged);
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
