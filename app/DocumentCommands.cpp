#include "app/DocumentCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/AddDialogFilters.h"
#include "app/BackgroundCount.h"
#include "app/FileListMimeData.h"
#include "app/dialogs/CostsDlg.h"
#include "core/CounterRegistry.h"
#include "core/Settings.h"
#include "core/Strings.h"
#include "document/FileListText.h"
#include "document/LexitallyDoc.h"

namespace {

QString StoredFileOpenPath() {
    return QString::fromStdString(Settings().GetProfileString("", settings::kFileOpenPath, ""));
}

void StoreFileOpenPath(const QString& folder) {
    Settings().WriteProfileString("", settings::kFileOpenPath, folder.toStdString());
}

QString StartFolder() {
    const QString stored = StoredFileOpenPath();
    return !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : QDir::homePath();
}

}  // namespace

QString FolderOfChosenFiles(const QStringList& files) {
    if (files.isEmpty()) return {};
    const QString folder = QFileInfo(files.first()).absolutePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

CDocumentCommands::CDocumentCommands(CLexitallyDoc& document, QWidget& window, DialogRunner& runDialog)
    : m_document(document), m_window(window), m_runDialog(runDialog) {}

void CDocumentCommands::SetCounting(CBackgroundCount& counting, const CCounterRegistry& registry) {
    m_counting = &counting;
    m_registry = &registry;
}

void CDocumentCommands::AddFiles() {
    QFileDialog dialog(&m_window, QCoreApplication::translate("CDocumentCommands", "Add Files"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (m_registry) dialog.setNameFilters(AddDialogFilters(m_registry->GetSupportedExtensions()));
    dialog.setDirectory(StartFolder());
    if (m_runDialog(dialog) != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    // Linux names are case-sensitive, so is the comparison.
    const QString folder = FolderOfChosenFiles(files);
    if (!folder.isEmpty() && folder != StoredFileOpenPath()) StoreFileOpenPath(folder);
    std::vector<std::string> paths;
    for (const QString& file : files) paths.push_back(QFile::encodeName(file).toStdString());
    AddPaths(paths);
}

void CDocumentCommands::AddFolder() {
    QFileDialog dialog(&m_window, QString::fromStdString(LoadString(IDS_SELECT_FOLDER)));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(StartFolder());
    if (m_runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString folder = dialog.selectedFiles().first();
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    if (m_counting) m_counting->AddChosenFolder(QFile::encodeName(folder).toStdString());
    StoreFileOpenPath(folder);
}

void CDocumentCommands::PasteFiles() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    AddPaths(data ? LocalFilesFromMimeData(*data) : std::vector<std::string>());
}

void CDocumentCommands::AddPaths(const std::vector<std::string>& paths) {
    if (m_counting && !paths.empty()) m_counting->AddPaths(paths);
}

void CDocumentCommands::CopyList() { QApplication::clipboard()->setText(BuildFileListText(m_document)); }

void CDocumentCommands::CutList() {
    CopyList();
    m_document.ClearList();
}

void CDocumentCommands::RemoveAll() { m_document.ClearList(); }

void CDocumentCommands::ShowCosts() {
    const FileListTotals totals = m_document.GetTotals();
    CCostsDlg dialog(totals.words, totals.characters, totals.standardLines, {}, &m_window);
    m_runDialog(dialog);
}
