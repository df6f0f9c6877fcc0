/*
 * Tests CReportTemplates, which lists, creates and deletes .dotx report templates in one folder,
 * and its static name check. The fixture provides an isolated home whose trash receives deleted
 * files, a temporary folder, and a basis file that Create copies. Create and Delete return a
 * problem text, or nothing on success, and Problem flattens that for comparison. Delete moves the
 * file to the trash. When no trash can be used, it calls the confirm callback with the path
 * instead, and removes the file only if that returns true.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Strings.h"
#include "reports/ReportTemplates.h"
#include "support/IsolatedHome.h"
#include "support/QtFiles.h"

namespace {

// The problem's text, empty when there is none, so that a failure shows it.
std::string Problem(const std::optional<QString>& problem) { return problem ? problem->toStdString() : std::string(); }

class ReportTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_basis = m_dir.filePath(QStringLiteral("ReportTemplate1.dotx"));
        // The explicit length of 19 keeps the bytes after the embedded zero, so the copy
        // comparisons cover the whole content.
        WriteFile(m_basis, QByteArray("PK\x03\x04 basis bytes\0\xff", 19));
    }
    QString Folder() const { return m_dir.filePath(QStringLiteral("Templates")); }

    // Declared first, so it is built before the temporary folder and torn down after it.
    CIsolatedHome m_home;  // deleted templates go to its trash
    QTemporaryDir m_dir;
    QString m_basis;
};

TEST_F(ReportTemplatesTest, ListsDotxFilesByNameIgnoringCaseAndLeavesOutOthers) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // "UPPER.DOTX", the "~$" file, the .docx file and the folder named folder.dotx are left out;
    // the sort ignores case, and gamma.v2 loses only its last suffix.
    for (const char* name : {"beta.dotx", "Alpha.dotx", "gamma.v2.dotx", "~$Alpha.dotx", "notes.docx", "UPPER.DOTX"}) {
        WriteFile(Folder() + QLatin1Char('/') + QLatin1String(name), "x");
    }
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/folder.dotx")));
    const CReportTemplates templates(Folder());
    EXPECT_EQ(templates.Names(), QStringList({"Alpha", "beta", "gamma.v2"}));
    for (const QString& name : templates.Names())
        EXPECT_TRUE(QFile::exists(templates.PathOf(name))) << name.toStdString();
}

TEST_F(ReportTemplatesTest, MissingFolderListsNothing) {
    const CReportTemplates templates(Folder());
    EXPECT_TRUE(templates.Names().isEmpty());
    // A missing folder does not stop creation; Create makes the folder.
    EXPECT_TRUE(templates.CanCreate());
}

TEST_F(ReportTemplatesTest, ThirtyTemplatesStopCreationAndMenusHoldThirtyOne) {
    const CReportTemplates templates(Folder());
    for (int index = 0; index < 29; ++index) {
        // Zero-padded names (T00 to T28) sort in numeric order, which the menu check below relies
        // on.
        ASSERT_EQ(Problem(templates.Create(QStringLiteral("T%1").arg(index, 2, 10, QLatin1Char('0')), m_basis)), "");
    }
    EXPECT_TRUE(templates.CanCreate());
    ASSERT_EQ(Problem(templates.Create(QStringLiteral("T29"), m_basis)), "");
    // The 30th template reaches the limit and no more can be created.
    EXPECT_FALSE(templates.CanCreate());

    // Files put in by hand can go beyond the limit; the submenus still stop at their range.
    WriteFile(templates.PathOf(QStringLiteral("T30")), "x");
    WriteFile(templates.PathOf(QStringLiteral("T31")), "x");
    EXPECT_EQ(templates.Names().size(), 32);
    // The two hand-made files give 32 names, but the menus stop at kMenuCapacity, ending at T30.
    EXPECT_EQ(templates.MenuNames().size(), CReportTemplates::kMenuCapacity);
    EXPECT_EQ(templates.MenuNames().last(), QStringLiteral("T30"));

    // Deleting three leaves 29 templates, below the limit, so creation is allowed again; an empty
    // callback is passed since a trash exists.
    for (const char* name : {"T00", "T01", "T02"}) ASSERT_EQ(Problem(templates.Delete(QLatin1String(name), {})), "");
    EXPECT_TRUE(templates.CanCreate());
}

TEST(ReportTemplateNameTest, RefusesForbiddenCharactersDotNamesAndLongNames) {
    const std::string forbiddenMessage =
        "The report template name must not contain any of these characters: \\/:*?\"<>|&~";
    // Each forbidden character is refused both alone and inside a name, always with the same
    // message.
    for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|&~")) {
        for (const QString& name : {QString(forbidden), QStringLiteral("Invoice") + forbidden + QStringLiteral("2")}) {
            const auto problem = CReportTemplates::ValidateTemplateName(name);
            ASSERT_TRUE(problem.has_value()) << name.toStdString();
            EXPECT_EQ(problem->toStdString(), forbiddenMessage);
        }
    }
    // Dot-only names "." and "..", and names over 50 characters, are refused; "..." and exactly 50
    // characters pass.
    for (const QString& name : {QStringLiteral("."), QStringLiteral(".."), QString(51, QLatin1Char('a'))}) {
        EXPECT_TRUE(CReportTemplates::ValidateTemplateName(name).has_value()) << name.toStdString();
    }
    for (const QString& name : {QString(), QString(50, QLatin1Char('a')), QStringLiteral("Übersetzung (Wörter) 2.0"),
                                QStringLiteral("...")}) {
        EXPECT_EQ(Problem(CReportTemplates::ValidateTemplateName(name)), "") << name.toStdString();
    }
}

TEST_F(ReportTemplatesTest, CreateCopiesTheBasisIntoANewFolder) {
    const CReportTemplates templates(Folder());
    ASSERT_EQ(Problem(templates.Create(QStringLiteral("Legal"), m_basis)), "");
    // Create makes the missing folder and copies the basis byte for byte.
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("/Legal.dotx")), ReadFile(m_basis));
    EXPECT_EQ(templates.Names(), QStringList({"Legal"}));
}

TEST_F(ReportTemplatesTest, CreateMakesAReadOnlyBasisWritable) {
    ASSERT_TRUE(QFile::setPermissions(m_basis, QFile::ReadOwner));
    const CReportTemplates templates(Folder());
    ASSERT_EQ(Problem(templates.Create(QStringLiteral("Legal"), m_basis)), "");
    // The basis is owner read-only, yet the copy must give its owner write access.
    EXPECT_TRUE(QFile::permissions(templates.PathOf(QStringLiteral("Legal"))) & QFile::WriteOwner);
}

TEST_F(ReportTemplatesTest, CreateNeverOverwritesAndNamesThePathAndTheReason) {
    const CReportTemplates templates(Folder());
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString existing = templates.PathOf(QStringLiteral("Legal"));
    WriteFile(existing, "edited by the user");

    const auto problem = templates.Create(QStringLiteral("Legal"), m_basis);
    ASSERT_TRUE(problem.has_value());
    const QString prefix = QStringLiteral("Report template '%1' could not be created.\n").arg(existing);
    // The message begins with the target path, and the system's reason follows after the line
    // break.
    ASSERT_TRUE(problem->startsWith(prefix)) << problem->toStdString();
    EXPECT_FALSE(problem->mid(prefix.size()).trimmed().isEmpty()) << "the system's reason is missing";
    // The existing file keeps the user's content.
    EXPECT_EQ(ReadFile(existing), QByteArray("edited by the user"));
}

TEST_F(ReportTemplatesTest, CreateFailsWithoutBasisAndLeavesNoFile) {
    const CReportTemplates templates(Folder());
    const auto problem = templates.Create(QStringLiteral("Legal"), m_dir.filePath(QStringLiteral("missing.dotx")));
    ASSERT_TRUE(problem.has_value());
    // A missing basis fails with the target path in the message, and no template is listed
    // afterwards.
    EXPECT_TRUE(problem->contains(templates.PathOf(QStringLiteral("Legal"))));
    EXPECT_TRUE(templates.Names().isEmpty());
}

TEST_F(ReportTemplatesTest, CreateAndDeleteRefuseNamesThatWouldLeaveTheFolder) {
    const CReportTemplates templates(Folder());
    // A name that climbs out of the folder is refused, and no file appears beside the folder.
    EXPECT_TRUE(templates.Create(QStringLiteral("../Escaped"), m_basis).has_value());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Escaped.dotx"))));
    EXPECT_TRUE(templates.Delete(QStringLiteral("../ReportTemplate1"), {}).has_value());
    // The basis one level up survives a Delete given a climbing name.
    EXPECT_TRUE(QFile::exists(m_basis));
}

TEST_F(ReportTemplatesTest, DeleteMovesTheFileToTheTrashWithoutAskingAndReportsAMissingOne) {
    const CReportTemplates templates(Folder());
    ASSERT_EQ(Problem(templates.Create(QStringLiteral("Legal"), m_basis)), "");
    bool asked = false;
    ASSERT_EQ(Problem(templates.Delete(QStringLiteral("Legal"), [&asked](const QString&) { return asked = true; })),
              "");
    // With a working trash the callback is never called.
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(templates.PathOf(QStringLiteral("Legal"))));
    EXPECT_EQ(m_home.TrashedFiles(), QStringList({"Legal.dotx"}));

    // Deleting the same name again fails, and the message names its path.
    const auto problem = templates.Delete(QStringLiteral("Legal"), {});
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(
        QStringLiteral("Report template '%1' could not be deleted.").arg(templates.PathOf(QStringLiteral("Legal")))))
        << problem->toStdString();
}

// A data folder that cannot hold a trash stands for a file system without one.
TEST_F(ReportTemplatesTest, WithoutATrashDeleteRemovesTheFileOnlyWhenTheUserAgrees) {
    const CReportTemplates templates(Folder());
    ASSERT_EQ(Problem(templates.Create(QStringLiteral("Legal"), m_basis)), "");
    const QString notAFolder = m_dir.filePath(QStringLiteral("plain-file"));
    WriteFile(notAFolder, "x");
    // A plain file as XDG_DATA_HOME cannot hold a trash, forcing the confirm path.
    m_home.Set("XDG_DATA_HOME", notAFolder);

    // false runs first, so the file still exists for the agreeing pass.
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        QStringList asked;
        const auto confirm = [&asked, agree](const QString& path) {
            asked.append(path);
            return agree;
        };
        // Delete reports no problem whether the user refuses or agrees; the callback gets the
        // template's path exactly once.
        ASSERT_EQ(Problem(templates.Delete(QStringLiteral("Legal"), confirm)), "");
        EXPECT_EQ(asked, QStringList({templates.PathOf(QStringLiteral("Legal"))}));
        EXPECT_EQ(QFile::exists(templates.PathOf(QStringLiteral("Legal"))), !agree);
    }
}

}  // namespace
