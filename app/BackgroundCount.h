#pragma once
#include <QObject>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CountingContext.h"
#include "core/UserInterface.h"
#include "document/CountReceiver.h"

class CCountingPool;
class CFileEntry;
class CLexitallyDoc;
class ITextCollector;

// Runs the window's counts off the user-interface thread: one count at a time, its walk on
// a thread of its own and its files on the pool's workers. Whatever the count hands on
// (files, messages, the folder question, progress) reaches the document and the window on
// the user-interface thread, in walk order; the window stays responsive meanwhile and can
// stop the count.
class CBackgroundCount : public QObject, private IUserInterface, private ICountReceiver {
    Q_OBJECT
public:
    // ui is the window's user interface; it is called on the user-interface thread only.
    CBackgroundCount(CLexitallyDoc& document, IUserInterface& ui, CCountingPool& pool, QObject* parent = nullptr);
    ~CBackgroundCount() override;

    // Starts counting the paths (Add, Add Folder, drop, paste); false while a count runs.
    bool AddPaths(const std::vector<std::string>& paths);
    // Starts counting the contents of a folder the user chose (Add Folder): its subfolders
    // are asked about, the folder itself is not.
    bool AddChosenFolder(const std::string& folder);
    bool Recount(const std::vector<CFileEntry*>& entries);
    // Counts the entries again, in the order given, handing their text to the collector.
    bool CollectText(const std::vector<CFileEntry*>& entries, ITextCollector& collector);

    bool IsRunning() const { return m_thread.joinable(); }
    // Asks the count to stop; it ends soon after, keeping the files counted.
    void Stop();
    // Processes events until the count has ended.
    void WaitUntilFinished();

signals:
    void Started();
    void Progressed(qulonglong done, qulonglong found, const QString& currentFile);
    // notCounted: files found that a stop left out; walkCut: the stop also ended the walk
    // before every file and folder was looked at.
    void Finished(qulonglong notCounted, bool walkCut);
    // A file or folder the count left out, for the window's problems list; a count of one
    // file shows its message instead.
    void ProblemFound(const CountProblem& problem);

private:
    bool Add(const std::vector<std::string>& paths, bool takeGivenFolders);
    template <typename Work>
    bool Start(Work work, bool listProblems);
    void OnFinished(size_t notCounted, bool walkCut);

    // Called on the count's thread: each reaches the user-interface thread.
    void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) override;
    void ReportProblem(const CountProblem& problem) override;
    FolderAnswer AskAddFolder(const std::string& question, const std::string& title) override;
    void SetProcessing(bool) override {}
    void FileCounted(std::unique_ptr<CFileEntry> entry) override;
    void FileRecounted(CFileEntry& entry, const CFileEntry& counted) override;
    void FileLeftOut() override;
    void CountProgressed(const CountProgress& progress) override;

    CLexitallyDoc& m_document;
    IUserInterface& m_ui;
    CCountingPool& m_pool;
    std::unique_ptr<CStopToken> m_stopToken;
    std::thread m_thread;
    bool m_listProblems = true;
};
