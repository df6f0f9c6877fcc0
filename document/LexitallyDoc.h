#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/DocumentObserver.h"
#include "document/FileEntryList.h"

struct FileListTotals {
    uint32_t words = 0;
    uint32_t characters = 0;
    uint32_t standardLines = 0;
    uint32_t files = 0;
};

// The file list document: the counted files in path order and their running totals, with
// the operations that add, remove and recount files.
class CLexitallyDoc {
public:
    enum FolderAnswerState { kAsk = 0, kYesToAll = 1, kNoToAll = 2 };

    CLexitallyDoc();
    virtual ~CLexitallyDoc();
    CLexitallyDoc(const CLexitallyDoc&) = delete;
    CLexitallyDoc& operator=(const CLexitallyDoc&) = delete;

    void AddObserver(IDocumentObserver* observer);
    void RemoveObserver(IDocumentObserver* observer);

    // Adds one file, or after asking the contents of a folder and its subfolders.
    void AddPath(const std::string& path);
    // Selects a counter for a new entry and counts it; throws when the file is left out.
    void AddEntry(CFileEntry& entry);
    bool AskAddFolder(const std::string& folderPath);
    // Starts an Add Folder, drop or Paste Files operation: the folder answer is asked anew.
    void ResetFolderAnswer() { m_folderAnswer = kAsk; }
    int GetFolderAnswer() const { return m_folderAnswer; }

    void ClearList();
    void RemoveEntries(const std::vector<CFileEntry*>& entries);
    void RecountEntry(CFileEntry& entry);
    void SettingsChanged();
    void RecalculateTotals();
    FileListTotals GetTotals() const { return m_totals; }

    const CFileEntryList& GetList() const { return m_list; }
    bool IsModified() const { return m_modified; }
    // Files and folders met since the list was created that could not be counted or read.
    size_t GetFailureCount() const { return m_failures; }

    // The application's name, the title of the folder question.
    void SetApplicationName(std::string name) { m_applicationName = std::move(name); }
    const std::string& GetApplicationName() const { return m_applicationName; }

private:
    void AddFile(const std::string& path);
    void AddFolderContents(const std::string& folderPath);
    bool EnterFolder(const std::string& folderPath);
    void AddToTotals(const CFileEntry& entry);
    void Notify(UpdateHint hint);
    void ReportFileFailure(const std::string& fileName, const std::string& reason);
    void FileLeftOut() { ++m_failures; }

    CFileEntryList m_list;
    int m_folderAnswer = kAsk;
    FileListTotals m_totals;
    bool m_modified = false;
    std::string m_applicationName;
    std::vector<IDocumentObserver*> m_observers;
    int m_walkDepth = 0;
    size_t m_failures = 0;
    std::set<std::pair<uint64_t, uint64_t>> m_visitedFolders;  // device and inode, per walk
};
