#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "document/CountReceiver.h"
#include "document/DocumentObserver.h"
#include "document/FileEntryList.h"

struct FileListTotals {
    uint64_t words = 0;
    uint64_t characters = 0;
    uint64_t standardLines = 0;
    uint64_t files = 0;
};

// The file list document: the counted files in path order and their running totals. A
// count (CCountJob) hands it the files it counts; it removes files and tells its views.
// The entries of the last removal that took any (Remove, Remove All, Cut) are kept, so that
// it can be undone once; a later removal replaces them, adding files keeps them.
class CLexitallyDoc : public ICountReceiver {
public:
    CLexitallyDoc();
    ~CLexitallyDoc() override;
    CLexitallyDoc(const CLexitallyDoc&) = delete;
    CLexitallyDoc& operator=(const CLexitallyDoc&) = delete;

    void AddObserver(IDocumentObserver* observer);
    void RemoveObserver(IDocumentObserver* observer);

    // ICountReceiver
    void FileCounted(std::unique_ptr<CFileEntry> entry) override;
    void FileRecounted(CFileEntry& entry, const CFileEntry& counted) override;
    void FileLeftOut() override { ++m_failures; }

    void ClearList();
    void RemoveEntries(const std::vector<CFileEntry*>& entries);
    bool CanUndoRemoval() const { return !m_removed.empty(); }
    // Lists the entries of the last removal again, with their counts, and returns them. A
    // path listed again since then keeps its newer entry.
    std::vector<CFileEntry*> UndoRemoval();
    void SettingsChanged();
    void RecalculateTotals();
    FileListTotals GetTotals() const { return m_totals; }

    const CFileEntryList& GetList() const { return m_list; }
    // The paths listed now, which a count passes over.
    std::unordered_set<std::string> ListedPaths() const;
    // Files and folders met since the list was created that could not be counted or read.
    size_t GetFailureCount() const { return m_failures; }

    // The application's name, the title of the folder question.
    void SetApplicationName(std::string name) { m_applicationName = std::move(name); }
    const std::string& GetApplicationName() const { return m_applicationName; }

private:
    void AddToTotals(const CFileEntry& entry);
    void Notify(UpdateHint hint);
    void KeepRemoved(std::vector<std::unique_ptr<CFileEntry>> removed);

    CFileEntryList m_list;
    std::vector<std::unique_ptr<CFileEntry>> m_removed;  // what UndoRemoval lists again
    FileListTotals m_totals;
    std::string m_applicationName;
    std::vector<IDocumentObserver*> m_observers;
    size_t m_failures = 0;
};
