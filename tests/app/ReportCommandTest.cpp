/*
 * Checks that the report command fills a template with the chosen contact and the document's
 * counted files, saves it where the save dialog says, and hands it to the file opener. The
 * fixture's Answer stands in for every modal dialog: it picks the first contact, answers the save
 * dialog with savePath or cancels when that is empty, and records the text of each message box.
 * MakeCommand connects a command to the fixture's template folder and to an opener that records
 * the path, so each test only sets savePath, or removes the template, before calling MakeReport.
 */
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "DialogTestSupport.h"
#include "app/ReportCommand.h"
#include "app/dialogs/ContactChooserDlg.h"
#include "core/Settings.h"
#include "document/LexitallyDoc.h"
#include "engine/package/ZipArchive.h"
#include "support/TestEnvironment.h"

namespace {

// The only card in the address book; the first test finds its ORG value in the saved report.
const char kCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berger\r\nN:Berger;Anna;;;\r\nORG:Berger Translations\r\n"
    "ADR;TYPE=WORK:;;Hauptstrasse 1;Wien;;1010;Austria\r\nEND:VCARD\r\n";

class ReportCommandTest : public QtWidgetTest {
protected:
    // m_folder is declared before m_templates, so the temporary directory exists before the
    // template folder is made inside it; the template that lies next to the program binary is
    // copied in as "Quote".
    ReportCommandTest() : m_templates(m_folder.filePath("Templates")) {
        QDir().mkpath(m_templates.Folder());
        const QString defaultTemplate =
            QFileInfo(QStringLiteral(LEXITALLY_BINARY_PATH)).dir().filePath("ReportTemplate1.dotx");
        EXPECT_TRUE(QFile::copy(defaultTemplate, m_templates.PathOf("Quote")));
        const QString book = m_folder.filePath("contacts.vcf");
        QFile file(book);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kCard) > 0);
        // Points the settings at the written file so that the contact chooser lists this card.
        environment.settings.WriteProfileString("", settings::kAddressBook, book.toStdString());
        // Two counted files give the report rows; the first test looks for both names in it.
        for (const char* path : {"/job/one.docx", "/job/two.docx"}) {
            auto entry = std::make_unique<CFileEntry>(path);
            entry->mainCounts.Set(100, 500, 600, 0, 0, 0);
            document.FileCounted(std::move(entry));
        }
    }

    // Picks the first contact, saves where the test says and records what is opened.
    int Answer(QDialog& dialog) {
        ++dialogs;
        if (auto* chooser = qobject_cast<CContactChooserDlg*>(&dialog)) {
            auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("contacts"));
            list->setCurrentItem(list->topLevelItem(0));
            chooser->accept();
            return QDialog::Accepted;
        }
        if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            proposed = save->selectedFiles().value(0);
            // An empty savePath means the user cancels, which the cancelling test depends on.
            if (savePath.isEmpty()) return QDialog::Rejected;
            save->selectFile(savePath);
            return QDialog::Accepted;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            errors.append(box->text());
            return QMessageBox::Ok;
        }
        // Any other kind of dialog fails the test.
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    CReportCommand MakeCommand() {
        CReportCommand command(document, window, runner);
        command.SetTemplates(m_templates);
        command.SetFileOpener([this](const QString& path) { opened = path; });
        return command;
    }

    CTestEnvironment environment;
    QTemporaryDir m_folder;
    CReportTemplates m_templates;
    CLexitallyDoc document;
    QWidget window;
    DialogRunner runner = [this](QDialog& dialog) { return Answer(dialog); };
    QString savePath;
    QString proposed;
    QString opened;
    QStringList errors;
    int dialogs = 0;
};

TEST_F(ReportCommandTest, TheReportIsSavedWhereTheUserSaysAndOpenedAndTheClipboardIsLeftAlone) {
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    savePath = m_folder.filePath("report.docx");
    MakeCommand().MakeReport(QStringLiteral("Quote"));

    EXPECT_EQ(opened, savePath);
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("Quote "))) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".docx")));
    // The report is a zip package, and its word/document.xml holds the merged contact and file
    // names.
    const QString xml = QString::fromUtf8(engine::ZipArchive::FromFile(savePath).Read("word/document.xml"));
    EXPECT_TRUE(xml.contains("Berger Translations"));
    EXPECT_TRUE(xml.contains("one.docx") && xml.contains("two.docx"));
    // Making the report must not replace what the user had on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
}

TEST_F(ReportCommandTest, CancellingTheSaveDialogWritesAndOpensNothing) {
    MakeCommand().MakeReport(QStringLiteral("Quote"));
    EXPECT_TRUE(opened.isEmpty());
    // Checks the whole temporary folder, so a report written under any name would be caught.
    EXPECT_EQ(QDir(m_folder.path()).entryList({"*.docx"}), QStringList());
}

TEST_F(ReportCommandTest, ATemplateRemovedSinceTheMenuWasBuiltIsNamedInAMessage) {
    // Removed after the fixture copied it, as if it vanished after the menu was built.
    ASSERT_TRUE(QFile::remove(m_templates.PathOf("Quote")));
    savePath = m_folder.filePath("report.docx");
    MakeCommand().MakeReport(QStringLiteral("Quote"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(m_templates.PathOf("Quote"))) << errors.first().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(savePath));
}

}  // namespace
