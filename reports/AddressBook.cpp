/*
 * Keeps the address book's contacts with the file each came from, so that saving rewrites only the
 * files touched since loading. Load resets all state, and LoadFile parses each file, marking it
 * damaged when it could not be read or parsed cleanly. Add and Replace mark a file changed. Save
 * passes each changed file to SaveFile, which refuses damaged files and writes each of the others
 * whole.
 */
#include "reports/AddressBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/Settings.h"
#include "reports/VCardReader.h"
#include "reports/VCardWriter.h"

namespace {
constexpr char kDefaultFileName[] = "contacts.vcf";

QString Reason(const char* text) { return QCoreApplication::translate("CAddressBook", text); }
}  // namespace

QString CAddressBook::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(kDefaultFileName);
}

QString CAddressBook::ConfiguredPath() {
    const std::string path = Settings().GetProfileString("", settings::kAddressBook, "");
    return path.empty() ? DefaultPath() : QString::fromStdString(path);
}

void CAddressBook::Load(const QString& path) {
    m_path = path;
    // A path that does not exist is not a folder, so it loads as an empty single-file book that
    // the first save creates.
    m_folder = QFileInfo(path).isDir();
    m_entries.clear();
    m_problems.clear();
    m_damagedFiles.clear();
    m_changedFiles.clear();
    if (!m_folder) {
        if (QFileInfo::exists(path)) LoadFile(path);
        return;
    }
    const QDir folder(path);
    for (const QString& name : folder.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name)) {
        LoadFile(folder.filePath(name));
    }
}

void CAddressBook::LoadFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Marked damaged as well, so a later save never replaces an unreadable file with only the
        // contacts added since.
        m_problems.append({fileName, 0, file.errorString()});
        m_damagedFiles.insert(fileName);
        return;
    }
    VCardReadResult read = CVCardReader::Read(file.readAll(), fileName);
    if (!read.problems.isEmpty()) m_damagedFiles.insert(fileName);
    m_problems.append(read.problems);
    for (CVCardContact& contact : read.contacts) m_entries.append({fileName, std::move(contact)});
}

QList<int> CAddressBook::Search(const QString& text) const {
    QList<int> found;
    // An empty or all-space text, such as "  ", returns every index.
    const QString wanted = text.trimmed();
    for (int index = 0; index < Count(); ++index) {
        if (wanted.isEmpty() || m_entries[index].contact.Matches(wanted)) found.append(index);
    }
    return found;
}

QString CAddressBook::FileForNewContacts() const {
    // In folder mode new contacts go to contacts.vcf in that folder, joining that file's contacts
    // if it was loaded.
    return m_folder ? QDir(m_path).filePath(QLatin1String(kDefaultFileName)) : m_path;
}

int CAddressBook::Add(CVCardContact contact) {
    const QString fileName = FileForNewContacts();
    m_entries.append({fileName, std::move(contact)});
    m_changedFiles.insert(fileName);
    return Count() - 1;
}

void CAddressBook::Replace(int index, CVCardContact contact) {
    m_entries[index].contact = std::move(contact);
    m_changedFiles.insert(m_entries[index].fileName);
}

std::optional<AddressBookProblem> CAddressBook::Save() {
    // Iterates a copy because saved files leave m_changedFiles inside the loop. The first failure
    // stops the save, and that file and every file not yet reached stay pending.
    for (const QString& fileName : QStringList(m_changedFiles.begin(), m_changedFiles.end())) {
        if (std::optional<AddressBookProblem> problem = SaveFile(fileName)) return problem;
        m_changedFiles.remove(fileName);
    }
    return std::nullopt;
}

std::optional<AddressBookProblem> CAddressBook::SaveFile(const QString& fileName) const {
    if (m_damagedFiles.contains(fileName)) {
        return AddressBookProblem{
            fileName, 0,
            Reason(QT_TRANSLATE_NOOP("CAddressBook", "the file has damaged cards that saving would drop; not saved"))};
    }
    QList<CVCardContact> contacts;
    for (const Entry& entry : m_entries) {
        // The whole file is rewritten, so every contact of it goes in, changed or not, in list
        // order.
        if (entry.fileName == fileName) contacts.append(entry.contact);
    }
    // The default book's folder does not exist before the first save.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(CVCardWriter::Write(contacts)) < 0 || !file.commit()) {
        return AddressBookProblem{fileName, 0, file.errorString()};
    }
    return std::nullopt;
}
