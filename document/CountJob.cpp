#include "document/CountJob.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Counter.h"
#include "core/CounterRegistry.h"
#include "core/Exceptions.h"
#include "core/FileEntry.h"
#include "core/Strings.h"
#include "document/CountingPool.h"
#include "document/TextCollector.h"

namespace {

// Results waiting to be handed on, per worker: enough to keep every worker busy while the
// walk waits for the slowest file, few enough to keep memory small on a large folder.
constexpr size_t kPendingPerWorker = 16;

std::string JoinPath(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The names in a folder, sorted in the order of the file list so that a folder's files
// land at the end of the list one after another.
bool ReadFolderNames(const std::string& folder, std::vector<std::string>& names, int& error) {
    DIR* directory = opendir(folder.c_str());
    if (!directory) {
        error = errno;
        return false;
    }
    errno = 0;
    while (dirent* item = readdir(directory)) {
        if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0)
            names.emplace_back(item->d_name);
        errno = 0;
    }
    error = errno;
    closedir(directory);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = ComparePaths(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return error == 0;
}

// Keeps the spinner cleared and the walk depth counted whatever way a step ends.
class CWalkStep {
public:
    CWalkStep(int& depth, IUserInterface& ui) : m_depth(depth), m_ui(ui) { ++m_depth; }
    ~CWalkStep() {
        --m_depth;
        m_ui.SetProcessing(true);
    }
    CWalkStep(const CWalkStep&) = delete;
    CWalkStep& operator=(const CWalkStep&) = delete;

private:
    int& m_depth;
    IUserInterface& m_ui;
};

// The reason for a failure of an automation call or a counter, from the exception in flight.
std::string DescribeCountingFailure() {
    try {
        throw;
    } catch (const COleException& e) {
        // An object whose program is not there is the one failure a user can act on.
        if (e.Scode() == scode::kServerUnavailable) return LoadString(IDS_OBJECT_UNREADABLE);
        return FormatString(IDS_COM_EXCEPTION, static_cast<unsigned>(e.Scode()));
    } catch (const CDispatchException& e) {
        // The description is the reader's own reason; a code alone tells the user nothing.
        if (e.Description().empty()) return FormatString(IDS_COM_EXCEPTION, static_cast<unsigned>(e.Scode()));
        return FormatString(IDS_DISPATCH_EXCEPTION, e.Description());
    } catch (const std::exception& e) {
        return FormatString(IDS_READ_ERROR, std::string(e.what()));
    } catch (...) {
        return FormatString(IDS_READ_ERROR, std::string("unknown error"));
    }
}

}  // namespace

// A file on its way through the pool; done and what goes with it are set by the worker.
struct CCountJob::PendingFile {
    std::unique_ptr<CFileEntry> entry;  // the new entry, or the recount's copy
    CFileEntry* recounted = nullptr;    // the listed entry that is counted again
    std::string leftOutPath;            // without an entry: what the walk could not take
    bool leftOutIsFolder = false;
    std::vector<UserMessage> messages;
    std::unique_ptr<ITextSink> text;  // what the file's count handed to the text collector
    Outcome outcome = Outcome::LeftOut;
    bool done = false;
};

CCountJob::CCountJob(CCountingPool& pool, IUserInterface& ui, ICountReceiver& receiver,
                     const CountingSettings& settings, const CStopToken& stopToken)
    : m_pool(pool),
      m_ui(ui),
      m_receiver(receiver),
      m_settings(settings),
      m_stopToken(stopToken),
      m_applicationName(LoadString(IDS_APP_TITLE)) {}

CCountJob::~CCountJob() {
    // The workers still hold the files given to them; they must be finished with first.
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] {
        return std::all_of(m_pending.begin(), m_pending.end(), [](const auto& pending) { return pending->done; });
    });
}

void CCountJob::AddPaths(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        if (m_stopToken.StopRequested()) {
            m_walkCut = true;
            break;
        }
        m_visitedFolders.clear();
        AddPath(path);
    }
    Deliver(true);
}

void CCountJob::Recount(const std::vector<CFileEntry*>& entries) {
    for (size_t index = 0; index < entries.size(); ++index) {
        if (m_stopToken.StopRequested()) {
            m_notCounted += entries.size() - index;
            break;
        }
        Submit(std::make_unique<CFileEntry>(entries[index]->GetPath()), entries[index]);
    }
    Deliver(true);
    m_ui.SetProcessing(true);
}

void CCountJob::AddPath(const std::string& path) {
    const bool insideWalk = m_walkDepth > 0;
    CWalkStep step(m_walkDepth, m_ui);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // A path given by the user that does not exist adds nothing; a file that vanished
        // (or a broken link) met during a folder walk is reported.
        if (insideWalk)
            ReportLeftOut(path, false,
                          FileIgnoredPrefix(CFileEntry(path).GetFileName()) +
                              FormatString(IDS_READ_ERROR, std::string(std::strerror(errno))),
                          MessageIcon::None);
        return;
    }
    if (m_seenPaths.count(path)) return;
    if (S_ISDIR(status.st_mode)) {
        if (!m_visitedFolders.insert({status.st_dev, status.st_ino}).second) return;  // a link back into the walk
        if ((m_takeGivenFolders && !insideWalk) || AskAddFolder(path)) AddFolderContents(path);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        ReportLeftOut(path, false, FileIgnoredPrefix(CFileEntry(path).GetFileName()) + LoadString(IDS_NOT_REGULAR_FILE),
                      MessageIcon::None);
        return;
    }
    m_seenPaths.insert(path);
    Submit(std::make_unique<CFileEntry>(path), nullptr);
}

void CCountJob::AddFolderContents(const std::string& folderPath) {
    std::vector<std::string> names;
    int error = 0;
    if (!ReadFolderNames(folderPath, names, error))
        ReportLeftOut(folderPath, true,
                      FormatString(IDS_FOLDER_UNREADABLE, folderPath, std::string(std::strerror(error))),
                      MessageIcon::Warning);
    for (const auto& name : names) {
        if (m_stopToken.StopRequested()) {
            m_walkCut = true;
            return;
        }
        AddPath(JoinPath(folderPath, name));
    }
}

bool CCountJob::AskAddFolder(const std::string& folderPath) {
    if (m_folderAnswer == kYesToAll) return true;
    if (m_folderAnswer == kNoToAll) return false;
    // The question comes after the messages of the files walked before the folder.
    Deliver(true);
    switch (m_ui.AskAddFolder(FormatString(IDS_ADD_FOLDER_QUESTION, folderPath), m_applicationName)) {
        case FolderAnswer::Yes:
            return true;
        case FolderAnswer::YesToAll:
            m_folderAnswer = kYesToAll;
            return true;
        case FolderAnswer::NoToAll:
            m_folderAnswer = kNoToAll;
            return false;
        case FolderAnswer::No:
            break;
    }
    return false;
}

// A file or folder that the walk itself could not take: it waits its turn like a file.
void CCountJob::ReportLeftOut(const std::string& path, bool isFolder, const std::string& text, MessageIcon icon) {
    auto pending = std::make_shared<PendingFile>();
    pending->leftOutPath = path;
    pending->leftOutIsFolder = isFolder;
    pending->messages.push_back({text, icon, true});
    pending->done = true;
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(pending));
}

void CCountJob::Submit(std::unique_ptr<CFileEntry> entry, CFileEntry* recounted) {
    auto pending = std::make_shared<PendingFile>();
    pending->entry = std::move(entry);
    pending->recounted = recounted;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(pending);
        ++m_found;
    }
    m_pool.Submit([this, pending](ICountingServices& services, CCollectingUserInterface& ui) {
        CountOnWorker(*pending, services, ui);
        std::lock_guard lock(m_mutex);
        pending->done = true;
        m_finished.notify_all();
    });
    Deliver(false);
    // Past the limit the walk waits for the oldest file.
    while (m_pending.size() >= kPendingPerWorker * m_pool.Size()) {
        {
            std::unique_lock lock(m_mutex);
            m_finished.wait(lock, [this] { return m_pending.front()->done; });
        }
        Deliver(false);
    }
}

void CCountJob::CountOnWorker(PendingFile& pending, ICountingServices& services, CCollectingUserInterface& ui) const {
    CCountingContext context(ui, services.Registry(), services.TextCounting(), m_settings, m_stopToken);
    if (m_textCollector) {
        pending.text = m_textCollector->MakeSink();
        context.SetTextSink(pending.text.get());
    }
    CFileEntry& entry = *pending.entry;
    try {
        const bool selected = pending.recounted
                                  ? services.Registry().CreateLike(*pending.recounted->GetCounter(), entry)
                                  : services.Registry().SelectCounter(entry);
        if (!selected) {
            ui.ShowMessage(
                FileIgnoredPrefix(entry.GetFileName()) + FormatString(IDS_UNSUPPORTED_EXTENSION, entry.GetExtension()),
                MessageIcon::None, true);
            throw CUserException();
        }
        entry.GetCounter()->Count(context);
        if (pending.text) m_textCollector->SinkFilled(*pending.text);
        pending.outcome = Outcome::Counted;
    } catch (const CCountStopped&) {
        pending.outcome = Outcome::Stopped;
    } catch (const CUserException&) {
        pending.outcome = Outcome::LeftOut;
    } catch (...) {
        ui.ShowMessage(FileIgnoredPrefix(entry.GetFileName()) + DescribeCountingFailure(), MessageIcon::None, true);
        pending.outcome = Outcome::LeftOut;
    }
    pending.messages = ui.Take();
    if (pending.outcome == Outcome::Stopped) pending.messages.clear();
}

void CCountJob::Deliver(bool waitForAll) {
    for (;;) {
        std::shared_ptr<PendingFile> front;
        {
            std::unique_lock lock(m_mutex);
            if (m_pending.empty()) return;
            if (!m_pending.front()->done) {
                if (!waitForAll) return;
                m_finished.wait(lock, [this] { return m_pending.front()->done; });
            }
            front = std::move(m_pending.front());
            m_pending.pop_front();
        }
        Hand(*front);
    }
}

void CCountJob::Hand(PendingFile& pending) {
    HandMessages(pending);
    const bool isFile = pending.entry != nullptr;
    if (isFile) ++m_done;
    switch (pending.outcome) {
        case Outcome::Counted:
            if (pending.text) m_textCollector->FileCollected(pending.entry->GetPath(), std::move(pending.text));
            if (pending.recounted)
                m_receiver.FileRecounted(*pending.recounted, *pending.entry);
            else
                m_receiver.FileCounted(std::move(pending.entry));
            break;
        case Outcome::LeftOut:
            // A recount that fails keeps the entry with its counts.
            if (!pending.recounted) m_receiver.FileLeftOut();
            break;
        case Outcome::Stopped:
            ++m_notCounted;
            break;
    }
    if (!isFile) return;
    // The file the count waits for next; only this thread changes the queue.
    CountProgress progress{m_done, m_found, {}};
    if (!m_pending.empty() && m_pending.front()->entry) progress.currentFile = m_pending.front()->entry->GetPath();
    m_receiver.CountProgressed(progress);
}

// The messages about the file or folder itself (kept on top) are problems of the count, with
// the "will be ignored" prefix taken off; any other (an office application that cannot start)
// is an ordinary message.
void CCountJob::HandMessages(const PendingFile& pending) {
    const std::string& path = pending.entry ? pending.entry->GetPath() : pending.leftOutPath;
    const std::string prefix = FileIgnoredPrefix(CFileEntry(path).GetFileName());
    for (const UserMessage& message : pending.messages) {
        if (!message.topmost || path.empty()) {
            m_ui.ShowMessage(message.text, message.icon, message.topmost);
            continue;
        }
        CountProblem problem{path, pending.leftOutIsFolder, message.text, message, pending.outcome == Outcome::LeftOut};
        if (!problem.isFolder && message.text.compare(0, prefix.size(), prefix) == 0)
            problem.reason = message.text.substr(prefix.size());
        m_ui.ReportProblem(problem);
    }
}
