#include "app/BackgroundCount.h"

#include <QEventLoop>
#include <QMetaObject>
#include <sys/stat.h>

#include "core/FileEntry.h"
#include "document/CountJob.h"
#include "document/LexitallyDoc.h"
#include "document/TextCollector.h"

CBackgroundCount::CBackgroundCount(CLexitallyDoc& document, IUserInterface& ui, CCountingPool& pool, QObject* parent)
    : QObject(parent), m_document(document), m_ui(ui), m_pool(pool) {}

CBackgroundCount::~CBackgroundCount() {
    Stop();
    WaitUntilFinished();
}

namespace {

// A file added alone may interrupt with its message; anything more is listed.
bool IsSingleFile(const std::vector<std::string>& paths) {
    struct stat status {};
    return paths.size() == 1 && stat(paths.front().c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace

bool CBackgroundCount::AddPaths(const std::vector<std::string>& paths) { return Add(paths, false); }

bool CBackgroundCount::AddChosenFolder(const std::string& folder) { return Add({folder}, true); }

bool CBackgroundCount::Add(const std::vector<std::string>& paths, bool takeGivenFolders) {
    return Start(
        [paths, takeGivenFolders, listed = m_document.ListedPaths(),
         title = m_document.GetApplicationName()](CCountJob& job) mutable {
            job.SetApplicationName(title);
            job.SetListedPaths(std::move(listed));
            if (takeGivenFolders) job.TakeGivenFolders();
            job.AddPaths(paths);
        },
        !IsSingleFile(paths));
}

bool CBackgroundCount::Recount(const std::vector<CFileEntry*>& entries) {
    return Start([entries](CCountJob& job) { job.Recount(entries); }, entries.size() > 1);
}

bool CBackgroundCount::CollectText(const std::vector<CFileEntry*>& entries, ITextCollector& collector) {
    return Start(
        [entries, &collector](CCountJob& job) {
            job.SetTextCollector(&collector);
            job.Recount(entries);
            // A stopped count's collection is dropped: its banding is not waited for.
            if (job.NotCounted() == 0) collector.CollectionEnded();
        },
        true);
}

// The settings and the listed paths are taken here, on the user-interface thread.
template <typename Work>
bool CBackgroundCount::Start(Work work, bool listProblems) {
    if (IsRunning()) return false;
    m_listProblems = listProblems;
    m_stopToken = std::make_unique<CStopToken>();
    const CountingSettings settings = CountingSettings::Current();
    emit Started();
    m_thread = std::thread([this, work = std::move(work), settings]() mutable {
        size_t notCounted = 0;
        bool walkCut = false;
        {
            CCountJob job(m_pool, *this, *this, settings, *m_stopToken);
            work(job);
            notCounted = job.NotCounted();
            walkCut = job.WalkCut();
        }
        QMetaObject::invokeMethod(
            this, [this, notCounted, walkCut] { OnFinished(notCounted, walkCut); }, Qt::QueuedConnection);
    });
    return true;
}

void CBackgroundCount::OnFinished(size_t notCounted, bool walkCut) {
    m_thread.join();
    m_ui.SetProcessing(true);
    emit Finished(notCounted, walkCut);
}

void CBackgroundCount::Stop() {
    if (m_stopToken) m_stopToken->RequestStop();
}

void CBackgroundCount::WaitUntilFinished() {
    if (!IsRunning()) return;
    QEventLoop loop;
    connect(this, &CBackgroundCount::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void CBackgroundCount::ShowMessage(const std::string& text, MessageIcon icon, bool topmost) {
    // The count waits while the message is shown, as it did when it ran on this thread;
    // once stopped, what is left is not shown.
    QMetaObject::invokeMethod(
        this,
        [this, text, icon, topmost] {
            if (!m_stopToken->StopRequested()) m_ui.ShowMessage(text, icon, topmost);
        },
        Qt::BlockingQueuedConnection);
}

// Listed problems do not hold the count up; they still arrive in walk order, and those found
// before a stop are kept, since the list interrupts nobody.
void CBackgroundCount::ReportProblem(const CountProblem& problem) {
    if (!m_listProblems) {
        ShowMessage(problem.message.text, problem.message.icon, problem.message.topmost);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, problem] { emit ProblemFound(problem); }, Qt::QueuedConnection);
}

FolderAnswer CBackgroundCount::AskAddFolder(const std::string& question, const std::string& title) {
    FolderAnswer answer = FolderAnswer::NoToAll;
    QMetaObject::invokeMethod(
        this,
        [this, &answer, question, title] {
            if (!m_stopToken->StopRequested()) answer = m_ui.AskAddFolder(question, title);
        },
        Qt::BlockingQueuedConnection);
    return answer;
}

void CBackgroundCount::FileCounted(std::unique_ptr<CFileEntry> entry) {
    auto holder = std::make_shared<std::unique_ptr<CFileEntry>>(std::move(entry));
    QMetaObject::invokeMethod(
        this, [this, holder] { m_document.FileCounted(std::move(*holder)); }, Qt::QueuedConnection);
}

void CBackgroundCount::FileRecounted(CFileEntry& entry, const CFileEntry& counted) {
    auto copy = std::make_shared<CFileEntry>(counted.GetPath());
    copy->CopyCountsFrom(counted);
    QMetaObject::invokeMethod(
        this, [this, &entry, copy] { m_document.FileRecounted(entry, *copy); }, Qt::QueuedConnection);
}

void CBackgroundCount::FileLeftOut() {
    QMetaObject::invokeMethod(
        this, [this] { m_document.FileLeftOut(); }, Qt::QueuedConnection);
}

void CBackgroundCount::CountProgressed(const CountProgress& progress) {
    const QString file = QString::fromStdString(progress.currentFile);
    QMetaObject::invokeMethod(
        this,
        [this, progress, file] {
            m_ui.SetProcessing(false);
            emit Progressed(progress.done, progress.found, file);
        },
        Qt::QueuedConnection);
}
