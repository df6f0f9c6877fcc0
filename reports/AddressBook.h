#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "reports/AddressBookProblem.h"
#include "reports/VCardContact.h"

// The customer address book: the contacts of one .vcf file or of every .vcf file of a
// folder. Each contact remembers its file; saving writes the files whose contacts changed.
class CAddressBook {
public:
    // contacts.vcf in the per-user data folder of the running edition.
    static QString DefaultPath();
    // The setting "Address Book", or the default when it is empty.
    static QString ConfiguredPath();

    // Replaces what the book holds. A missing file is an empty book; a folder is read
    // file by file in name order.
    void Load(const QString& path);
    const QString& Path() const { return m_path; }
    const QList<AddressBookProblem>& Problems() const { return m_problems; }

    int Count() const { return int(m_entries.size()); }
    const CVCardContact& Contact(int index) const { return m_entries[index].contact; }
    // Indexes of the contacts whose name, company or e-mail holds the text (case-insensitive);
    // every contact for an empty text.
    QList<int> Search(const QString& text) const;

    int Add(CVCardContact contact);
    void Replace(int index, CVCardContact contact);

    // Writes every changed file as vCard 3.0 through a temporary file renamed over the old
    // one. A file that had damaged cards is not written, as that would drop them. On
    // failure the file stays as it was and the problem says why.
    std::optional<AddressBookProblem> Save();

private:
    struct Entry {
        QString fileName;
        CVCardContact contact;
    };
    void LoadFile(const QString& fileName);
    std::optional<AddressBookProblem> SaveFile(const QString& fileName) const;
    QString FileForNewContacts() const;

    QString m_path;
    bool m_folder = false;
    QList<Entry> m_entries;
    QList<AddressBookProblem> m_problems;
    QSet<QString> m_damagedFiles;
    QSet<QString> m_changedFiles;
};
