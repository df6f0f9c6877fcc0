#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/CountingContext.h"
#include "document/CollectingUserInterface.h"
#include "document/CountReceiver.h"

class CCountingPool;
class CFileEntry;
class ICountingServices;
class ITextCollector;
class IUserInterface;

// One count: the files and folders of an Add, Add Folder, drop, paste or recount. The
// paths are walked in order on the thread that runs the job (folders depth first, each
// asked about unless answered for all), the files are counted by the pool's workers, and
// each file's messages and result reach the user interface and the receiver on this thread
// in walk order, so that the outcome is that of counting one file after another. A stop
// ends the walk, leaves out the files not yet counted and keeps those that were.
class CCountJob {
public:
    CCountJob(CCountingPool& pool, IUserInterface& ui, ICountReceiver& receiver, const CountingSettings& settings,
              const CStopToken& stopToken);
    ~CCountJob();
    CCountJob(const CCountJob&) = delete;
    CCountJob& operator=(const CCountJob&) = delete;

    // The title of the folder question.
    void SetApplicationName(std::string name) { m_applicationName = std::move(name); }
    // Paths that are listed already are passed over.
    void SetListedPaths(std::unordered_set<std::string> paths) { m_seenPaths = std::move(paths); }
    // The folders given to AddPaths were chosen by the user for adding: their contents are
    // added without the question, which is asked for their subfolders.
    void TakeGivenFolders() { m_takeGivenFolders = true; }
    // The text of every file counted goes to the collector too.
    void SetTextCollector(ITextCollector* collector) { m_textCollector = collector; }

    void AddPaths(const std::vector<std::string>& paths);
    void Recount(const std::vector<CFileEntry*>& entries);

    // Files found that a stop left uncounted.
    size_t NotCounted() const { return m_notCounted; }
    // Whether a stop ended the walk before every path was looked at.
    bool WalkCut() const { return m_walkCut; }

private:
    enum class Outcome { Counted, LeftOut, Stopped };
    enum FolderAnswerState { kAsk, kYesToAll, kNoToAll };
    struct PendingFile;

    void AddPath(const std::string& path);
    void AddFolderContents(const std::string& folderPath);
    bool AskAddFolder(const std::string& folderPath);
    void ReportLeftOut(const std::string& path, bool isFolder, const std::string& text, MessageIcon icon);
    void Submit(std::unique_ptr<CFileEntry> entry, CFileEntry* recounted);
    void CountOnWorker(PendingFile& pending, ICountingServices& services, CCollectingUserInterface& ui) const;
    // Hands on the results that are ready at the front, or all of them.
    void Deliver(bool waitForAll);
    void Hand(PendingFile& pending);
    void HandMessages(const PendingFile& pending);

    CCountingPool& m_pool;
    IUserInterface& m_ui;
    ICountReceiver& m_receiver;
    CountingSettings m_settings;
    const CStopToken& m_stopToken;
    std::string m_applicationName;
    FolderAnswerState m_folderAnswer = kAsk;
    bool m_takeGivenFolders = false;
    ITextCollector* m_textCollector = nullptr;
    std::unordered_set<std::string> m_seenPaths;
    std::set<std::pair<uint64_t, uint64_t>> m_visitedFolders;  // device and inode
    int m_walkDepth = 0;

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<PendingFile>> m_pending;  // in walk order
    size_t m_found = 0;
    size_t m_done = 0;
    size_t m_notCounted = 0;
    bool m_walkCut = false;
};
