/*
 * Tests CAddressBook end to end: loading vCard files or a folder of them, searching, editing,
 * saving and reloading, using fixture cards copied into temporary folders. Load does not fail on
 * bad input; it records unreadable files and damaged cards in Problems. Search returns contact
 * indexes, which Names turns into formatted names. Save returns a problem, or nothing on success.
 * The save tests check that a refused or failed write leaves the old file byte for byte. The last
 * test puts a memory settings store in place to check where the book's path comes from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Settings.h"
#include "reports/AddressBook.h"
#include "support/QtFiles.h"

namespace {

// Ends with a slash so fixture file names can be appended directly; the build supplies the folder
// as a string literal that joins this one at compile time.
const QString kFixtures = QStringLiteral(LEXITALLY_FIXTURES_DIR "/vcard/");

// Keeps the order of the given indexes, so comparisons check both which contacts matched and their
// order.
QStringList Names(const CAddressBook& book, const QList<int>& indexes) {
    QStringList names;
    for (int index : indexes) names.append(book.Contact(index).FormattedName());
    return names;
}

}  // namespace

TEST(AddressBookTest, MissingFileIsAnEmptyBookAndAFolderReadsEveryCardFile) {
    QTemporaryDir dir;
    CAddressBook book;
    book.Load(dir.filePath(QStringLiteral("contacts.vcf")));
    EXPECT_EQ(book.Count(), 0);
    EXPECT_TRUE(book.Problems().isEmpty());

    for (const char* name : {"v21-quoted-printable.vcf", "v30-folded.vcf", "damaged.vcf"}) {
        QFile::copy(kFixtures + QLatin1String(name), dir.filePath(QLatin1String(name)));
    }
    WriteFile(dir.filePath(QStringLiteral("notes.txt")), "BEGIN:VCARD\nFN:Not a card file\nEND:VCARD\n");
    book.Load(dir.path());
    // An empty search text matches every contact, so this lists the whole book: three card files
    // were read and notes.txt was skipped even though its text is a valid card.
    EXPECT_EQ(Names(book, book.Search(QString())),
              (QStringList{QStringLiteral("First Good"), QStringLiteral("Second Good"),
                           QStringLiteral("Dr. Jürgen Müller"), QStringLiteral("Anna Smith")}));
    EXPECT_EQ(book.Problems().size(), 4);
}

// Each case shows one search rule: case is ignored ("ÜBERSETZUNGEN", "LI"), the company and e-mail
// are searched as well as the name, several matches come back in book order ("example."), and
// phone numbers are not searched.
TEST(AddressBookTest, SearchLooksAtNameCompanyAndEmail) {
    CAddressBook book;
    book.Load(kFixtures);
    struct Case {
        const char* text;
        QStringList names;
    };
    const Case cases[] = {
        {"müller", {QStringLiteral("Dr. Jürgen Müller")}},
        {"ÜBERSETZUNGEN", {QStringLiteral("Dr. Jürgen Müller")}},
        {"jm@example", {QStringLiteral("Dr. Jürgen Müller")}},
        {"jones & partners", {QStringLiteral("Anna Smith")}},
        {"LI", {QStringLiteral("Li Wei")}},
        {"example.", {QStringLiteral("Dr. Jürgen Müller"), QStringLiteral("Anna Smith"), QStringLiteral("Li Wei")}},
        {"+44", {}},  // phones are not searched
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Names(book, book.Search(QString::fromUtf8(test.text))), test.names) << test.text;
    }
}

// The file joins a 2.1 quoted-printable card and a 4.0 grouped card; the first is edited, a third
// is added, and the whole book is saved as 3.0 and read back.
TEST(AddressBookTest, SaveKeepsWhatWasNotEditedAndReloads) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.vcf"));
    QByteArray data = ReadFile(kFixtures + QStringLiteral("v21-quoted-printable.vcf"));
    data += ReadFile(kFixtures + QStringLiteral("v40-grouped.vcf"));
    WriteFile(path, data);

    CAddressBook book;
    book.Load(path);
    ASSERT_EQ(book.Count(), 2);
    CVCardContact edited = book.Contact(0);
    edited.SetText(QStringLiteral("TITLE"), QStringLiteral("Inhaber, Gründer"));
    book.Replace(0, edited);
    CVCardContact added;
    added.SetText(QStringLiteral("FN"), QStringLiteral("New Customer"));
    added.SetParts(QStringLiteral("N"), {QStringLiteral("Customer"), QStringLiteral("New")});
    // The note has a line break and runs past 76 characters, so saving it must both escape and
    // fold it.
    added.SetText(QStringLiteral("NOTE"),
                  QStringLiteral("WordRate=0,10\nA long note ") + QString(80, QLatin1Char('x')));
    book.Add(added);
    // An empty optional from Save means the write succeeded.
    ASSERT_FALSE(book.Save().has_value());

    const QByteArray saved = ReadFile(path);
    EXPECT_TRUE(saved.contains("VERSION:3.0\r\n"));
    EXPECT_FALSE(saved.contains("QUOTED-PRINTABLE"));
    // Splitting on '\n' leaves the '\r' on each piece, so the 76-byte limit counts it; the long
    // note shows that lines are folded.
    for (const QByteArray& line : saved.split('\n')) EXPECT_LE(line.size(), 76) << line.constData();

    CAddressBook reloaded;
    reloaded.Load(path);
    EXPECT_TRUE(reloaded.Problems().isEmpty());
    ASSERT_EQ(reloaded.Count(), 3);
    const CVCardContact& first = reloaded.Contact(0);
    EXPECT_EQ(first.Text(u"TITLE"), QStringLiteral("Inhaber, Gründer"));
    EXPECT_EQ(first.Text(u"X-CUSTOM-FIELD"), QStringLiteral("kept as it is"));
    EXPECT_EQ(first.Parts(u"ADR").value(2), QStringLiteral("Hauptstraße 1"));
    // The fixture's note is unedited and keeps its line breaks and comma decimals after the round
    // trip.
    EXPECT_EQ(first.Text(u"NOTE"), QStringLiteral("WordRate=0,12\nLineRate=1,5\nStammkunde"));
    EXPECT_EQ(first.FindTyped(u"TEL", {QStringLiteral("cell")})->value, QStringLiteral("+49 170 1111111"));
    // Everything of the untouched card survives: groups, labels, parameters.
    EXPECT_EQ(reloaded.Contact(1).Properties().size(), book.Contact(1).Properties().size());
    for (qsizetype i = 0; i < book.Contact(1).Properties().size(); ++i) {
        const VCardProperty& before = book.Contact(1).Properties()[i];
        const VCardProperty& after = reloaded.Contact(1).Properties()[i];
        EXPECT_EQ(after.group + after.name + after.value, before.group + before.name + before.value);
        EXPECT_EQ(after.Types(), before.Types());
        EXPECT_EQ(after.Parameter(u"LABEL"), before.Parameter(u"LABEL"));
    }
    // The added note, with its line break and 80-character run, reads back equal, so escaping and
    // folding round-trip.
    EXPECT_EQ(reloaded.Contact(2).Text(u"NOTE"), added.Text(u"NOTE"));
}

// Two refusals: a book loaded from a file with damaged cards, and a path whose parent is a regular
// file.
TEST(AddressBookTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    // A file with damaged cards is not overwritten: they would be lost.
    const QString damaged = dir.filePath(QStringLiteral("damaged.vcf"));
    QFile::copy(kFixtures + QStringLiteral("damaged.vcf"), damaged);
    const QByteArray before = ReadFile(damaged);
    CAddressBook book;
    book.Load(damaged);
    book.Add(CVCardContact());
    std::optional<AddressBookProblem> problem = book.Save();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->fileName, damaged);
    EXPECT_EQ(ReadFile(damaged), before);

    // A path under a file cannot be written.
    const QString underFile = damaged + QStringLiteral("/contacts.vcf");
    // Loading a path under a file leaves nothing to read, yet Save must still fail and name the
    // same path with a reason.
    book.Load(underFile);
    book.Add(CVCardContact());
    problem = book.Save();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->fileName, underFile);
    EXPECT_FALSE(problem->reason.isEmpty());
}

TEST(AddressBookTest, AFailedSaveInAReadOnlyFolderKeepsTheOldFile) {
    // Root is not held back by folder permissions, so the write would succeed and the test would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(readOnly);
    const QString path = readOnly + QStringLiteral("/contacts.vcf");
    QFile::copy(kFixtures + QStringLiteral("v30-folded.vcf"), path);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    CAddressBook book;
    book.Load(path);
    book.Replace(0, CVCardContact());
    const std::optional<AddressBookProblem> problem = book.Save();
    // Write access is restored before the asserts, because a failing ASSERT returns early and the
    // temporary folder must stay removable.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(ReadFile(path), ReadFile(kFixtures + QStringLiteral("v30-folded.vcf")));
}

TEST(AddressBookTest, AnUnreadableFileIsAProblem) {
    // Root can read the write-only file, so the expected read problem would not occur.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.vcf"));
    WriteFile(path, "BEGIN:VCARD\nFN:A\nEND:VCARD\n");
    QFile::setPermissions(path, QFile::WriteOwner);
    CAddressBook book;
    book.Load(path);
    EXPECT_EQ(book.Count(), 0);
    ASSERT_EQ(book.Problems().size(), 1);
    EXPECT_EQ(book.Problems()[0].fileName, path);
    book.Add(CVCardContact());
    // Load failed and left the book empty, so Save refuses instead of writing an empty book over
    // the unread file.
    EXPECT_TRUE(book.Save().has_value());  // not written over what could not be read
}

// The store lives on the stack and is installed globally, so it is removed again at the end.
TEST(AddressBookTest, ThePathComesFromTheSettingElseTheDataFolder) {
    CMemorySettingsStore store;
    SetSettingsStore(&store);
    // With nothing stored, the configured path is the default, a contacts.vcf file.
    EXPECT_TRUE(CAddressBook::ConfiguredPath().endsWith(QLatin1String("/contacts.vcf")));
    EXPECT_EQ(CAddressBook::ConfiguredPath(), CAddressBook::DefaultPath());
    store.WriteProfileString("", settings::kAddressBook, "/srv/customers");
    // A stored setting is returned as it stands, even a folder path.
    EXPECT_EQ(CAddressBook::ConfiguredPath(), QStringLiteral("/srv/customers"));
    SetSettingsStore(nullptr);
}
