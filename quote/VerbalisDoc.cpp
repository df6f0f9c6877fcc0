/*
 * Holds the reference list beside the main list, with its own observers, and keeps the quote's FTP
 * transfer and web settings. Adding a path adds a file once, or walks a folder after asking the
 * user, remembering a "to all" answer until it is reset; each change to the reference list is
 * pushed to the reference observers.
 */
#include "quote/VerbalisDoc.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/FileEntry.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "core/UserInterface.h"

CVerbalisDoc::CVerbalisDoc() {
    // m_listWatch is registered here and removed in the destructor.
    ReadSettings();
    AddObserver(&m_listWatch);
}

void CVerbalisDoc::ReadSettings() {
    ISettingsStore& store = Settings();
    m_ftp.ReadSettings();
    m_webAddress = store.GetProfileString("", settings::kWebAddress, kDefaultWebAddress);
    m_webCgiFolder = store.GetProfileString("", settings::kWebCgiFolder, "");
}

CVerbalisDoc::~CVerbalisDoc() { RemoveObserver(&m_listWatch); }

void CVerbalisDoc::NewDocument() {
    m_references.RemoveAll();
    NotifyReferenceViews();
    ClearList();
}

void CVerbalisDoc::AddReferencePath(const std::string& path, IUserInterface& ui) {
    struct stat status {};
    // A path that cannot be stat'ed is skipped without a message, as is one already in the list.
    if (stat(path.c_str(), &status) != 0) return;
    if (m_references.Find(path)) return;
    if (!S_ISDIR(status.st_mode)) {
        m_references.AddSorted(std::make_unique<CFileEntry>(path));
        NotifyReferenceViews();
        return;
    }
    if (!AskAddFolder(path, ui)) return;
    // Sorted, so that the same folder always gives the same order.
    std::vector<std::string> items;
    std::error_code error;
    // On an error the iterator is the end, so an unreadable folder adds nothing.
    for (const auto& item : std::filesystem::directory_iterator(path, error)) items.push_back(item.path().string());
    std::sort(items.begin(), items.end());
    // Each item goes back through this method, so each subfolder is asked about again unless a "to
    // all" answer holds.
    for (const std::string& item : items) AddReferencePath(item, ui);
}

bool CVerbalisDoc::AskAddFolder(const std::string& path, IUserInterface& ui) {
    // After a "to all" answer no question is asked until the answer is reset.
    if (m_folderAnswer != FolderAnswerState::Ask) return m_folderAnswer == FolderAnswerState::YesToAll;
    switch (ui.AskAddFolder(FormatString(IDS_ADD_FOLDER_QUESTION, path), GetApplicationName())) {
        case FolderAnswer::YesToAll:
            m_folderAnswer = FolderAnswerState::YesToAll;
            return true;
        case FolderAnswer::Yes:
            return true;
        case FolderAnswer::NoToAll:
            m_folderAnswer = FolderAnswerState::NoToAll;
            return false;
        case FolderAnswer::No:
            // No declines only this folder and leaves later folders to be asked.
            break;
    }
    return false;
}

void CVerbalisDoc::RemoveReferenceEntries(const std::vector<CFileEntry*>& entries) {
    m_references.RemoveEntries(entries);
    NotifyReferenceViews();
}

void CVerbalisDoc::AddReferenceObserver(IDocumentObserver* observer) { m_referenceObservers.push_back(observer); }

void CVerbalisDoc::RemoveReferenceObserver(IDocumentObserver* observer) { std::erase(m_referenceObservers, observer); }

void CVerbalisDoc::NotifyReferenceViews() {
    // Each observer gets ListChanged, in the order registered.
    for (auto* observer : m_referenceObservers) observer->Update(UpdateHint::ListChanged);
}
