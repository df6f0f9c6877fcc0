#include "document/LexitallyDoc.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Counter.h"
#include "core/CounterRegistry.h"
#include "core/CountingServices.h"
#include "core/Exceptions.h"
#include "core/Strings.h"

namespace {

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
        if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0) names.emplace_back(item->d_name);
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
    explicit CWalkStep(int& depth) : m_depth(depth) { ++m_depth; }
    ~CWalkStep() {
        --m_depth;
        Ui().SetProcessing(true);
    }

private:
    int& m_depth;
};

// The reason for a failure of an automation call or a counter, from the exception in flight.
std::string DescribeCountingFailure() {
    try {
        throw;
    } catch (const COleException& e) {
        return FormatString(IDS_COM_EXCEPTION, static_cast<unsigned>(e.Scode()));
    } catch (const CDispatchException& e) {
        return FormatString(IDS_DISPATCH_EXCEPTION, static_cast<unsigned>(e.Scode() & 0xFFFF), e.Description());
    } catch (const std::exception& e) {
        return FormatString(IDS_READ_ERROR, std::string(e.what()));
    } catch (...) {
        return FormatString(IDS_READ_ERROR, std::string("unknown error"));
    }
}

}  // namespace

CLexitallyDoc::CLexitallyDoc() : m_applicationName(LoadString(IDS_APP_TITLE)) {}

CLexitallyDoc::~CLexitallyDoc() = default;

void CLexitallyDoc::AddObserver(IDocumentObserver* observer) { m_observers.push_back(observer); }

void CLexitallyDoc::RemoveObserver(IDocumentObserver* observer) { std::erase(m_observers, observer); }

void CLexitallyDoc::Notify(UpdateHint hint) {
    for (auto* observer : m_observers) observer->Update(hint);
}

void CLexitallyDoc::ReportFileFailure(const std::string& fileName, const std::string& reason) {
    FileLeftOut();
    Ui().ShowMessage(FileIgnoredPrefix(fileName) + reason, MessageIcon::None, true);
}

void CLexitallyDoc::AddPath(const std::string& path) {
    if (m_walkDepth == 0) m_visitedFolders.clear();
    const bool insideWalk = m_walkDepth > 0;
    CWalkStep step(m_walkDepth);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // A path given by the user that does not exist adds nothing; a file that vanished
        // (or a broken link) met during a folder walk is reported.
        if (insideWalk) ReportFileFailure(CFileEntry(path).GetFileName(), FormatString(IDS_READ_ERROR, std::string(std::strerror(errno))));
        return;
    }
    if (m_list.Find(path)) return;
    if (S_ISDIR(status.st_mode)) {
        if (!m_visitedFolders.insert({status.st_dev, status.st_ino}).second) return;  // a link back into the walk
        if (AskAddFolder(path)) AddFolderContents(path);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        ReportFileFailure(CFileEntry(path).GetFileName(), LoadString(IDS_NOT_REGULAR_FILE));
        return;
    }
    AddFile(path);
}

void CLexitallyDoc::AddFolderContents(const std::string& folderPath) {
    std::vector<std::string> names;
    int error = 0;
    if (!ReadFolderNames(folderPath, names, error)) {
        FileLeftOut();
        Ui().ShowMessage(FormatString(IDS_FOLDER_UNREADABLE, folderPath, std::string(std::strerror(error))),
                         MessageIcon::Warning, true);
    }
    for (const auto& name : names) AddPath(JoinPath(folderPath, name));
}

void CLexitallyDoc::AddFile(const std::string& path) {
    auto entry = std::make_unique<CFileEntry>(path);
    const std::string fileName = entry->GetFileName();
    try {
        AddEntry(*entry);
        AddToTotals(*entry);
        const size_t index = m_list.AddSorted(std::move(entry));
        m_modified = true;
        for (auto* observer : m_observers) observer->EntryInserted(index);
    } catch (const CUserException&) {
        FileLeftOut();
    } catch (...) {
        ReportFileFailure(fileName, DescribeCountingFailure());
    }
}

void CLexitallyDoc::AddEntry(CFileEntry& entry) {
    CWaitCursor wait(Ui());
    if (!Registry().SelectCounter(entry)) {
        Ui().ShowMessage(FileIgnoredPrefix(entry.GetFileName()) +
                             FormatString(IDS_UNSUPPORTED_EXTENSION, entry.GetExtension()),
                         MessageIcon::None, true);
        throw CUserException();
    }
    entry.GetCounter()->Count();
}

bool CLexitallyDoc::AskAddFolder(const std::string& folderPath) {
    if (m_folderAnswer == kYesToAll) return true;
    if (m_folderAnswer == kNoToAll) return false;
    switch (Ui().AskAddFolder(FormatString(IDS_ADD_FOLDER_QUESTION, folderPath), m_applicationName)) {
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

void CLexitallyDoc::ClearList() {
    m_list.RemoveAll();
    m_totals = {};
    m_modified = false;
    Notify(UpdateHint::ListChanged);
}

void CLexitallyDoc::RemoveEntries(const std::vector<CFileEntry*>& entries) {
    m_list.RemoveEntries(entries);
    RecalculateTotals();
    m_modified = true;
    Notify(UpdateHint::ListChanged);
}

void CLexitallyDoc::RecountEntry(CFileEntry& entry) {
    const std::string fileName = entry.GetFileName();
    try {
        CFileEntry before(entry.GetPath());
        before.CopyCountsFrom(entry);
        if (CCounter* counter = entry.GetCounter()) counter->Count();
        if (!before.Equals(entry)) {
            RecalculateTotals();
            m_modified = true;
            Notify(UpdateHint::ListChanged);
        }
    } catch (const CUserException&) {
    } catch (...) {
        Ui().ShowMessage(FileIgnoredPrefix(fileName) + DescribeCountingFailure(), MessageIcon::None, true);
    }
    Ui().SetProcessing(true);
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
