/*
 * Tests the dialog that picks a customer from a vCard address book, and the editor it opens for
 * new and changed contacts. Each test writes three cards to a temporary contacts.vcf and loads the
 * book from that file. Edits are saved to the file, so tests reload it to check what was written.
 * The editor is modal and runs its own event loop, so the actions on it are queued with OnModal
 * before the button that opens it is clicked, and they run inside that loop.
 */
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "DialogTestSupport.h"
#include "app/dialogs/ContactChooserDlg.h"
#include "app/dialogs/ContactEditDlg.h"
#include "reports/AddressBook.h"

namespace {

// The cards are Anna, Bob and Clara, in that order. Only Anna has the custom X-CUSTOMER-RATE
// property, and Clara has no ORG, so her company column is empty.
const char kCards[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berger\r\nN:Berger;Anna;;;\r\nORG:Berger Translations\r\n"
    "EMAIL:anna@berger.example\r\nX-CUSTOMER-RATE:0.12\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob Carter\r\nN:Carter;Bob;;;\r\nORG:Carter & Co\r\n"
    "EMAIL:bob@carter.example\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Clara Diaz\r\nN:Diaz;Clara;;;\r\nEMAIL:clara@mail.example\r\nEND:VCARD\r\n";

// Runs the action on the modal dialog of the type once it shows; a dialog that is still closing
// may be in the way for a moment.
template <class Dialog>
void OnModal(std::function<void(Dialog&)> action, int attempts = 100) {
    // Each try waits 10 ms and re-arms a new timer rather than blocking; after 100 further tries
    // (about a second) it records a failure instead of hanging.
    QTimer::singleShot(10, [action, attempts] {
        // qobject_cast gives null when no modal widget is active or when it is of another class,
        // such as a box that is still closing.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            action(*dialog);
        } else if (attempts > 0) {
            OnModal(action, attempts - 1);
        } else {
            ADD_FAILURE() << "no modal " << Dialog::staticMetaObject.className();
        }
    });
}

// The editor's boxes are found by object name, such as "email", "surname" or "town".
void Fill(QDialog& editor, const char* box, const QString& text) {
    editor.findChild<QLineEdit*>(QLatin1String(box))->setText(text);
}

// Tests read the enabled state of this button as the dialog's verdict on its input.
QPushButton* Ok(QDialog& dialog) { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

class ContactChooserDlgTest : public QtWidgetTest {
protected:
    ContactChooserDlgTest() {
        Write(kCards);
        // The three cards must load without problems, so later checks start from a known book.
        EXPECT_TRUE(book.Problems().isEmpty());
    }

    // Writes the raw bytes and loads them into book; a test may call it again to replace the
    // contents, as the failed-save test does.
    void Write(const QByteArray& cards) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cards);
        file.close();
        book.Load(m_path);
    }
    QByteArray FileText() const {
        QFile file(m_path);
        // An empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A separate book read from disk, so checks see what the dialog saved rather than what book
    // holds in memory.
    CAddressBook Reloaded() const {
        CAddressBook reloaded;
        reloaded.Load(m_path);
        return reloaded;
    }

    static QTreeWidget* List(QDialog& dialog) { return dialog.findChild<QTreeWidget*>(QStringLiteral("contacts")); }
    // Each row is "name|company|email", taken from the first three columns.
    static QStringList Rows(QDialog& dialog) {
        QStringList rows;
        QTreeWidget* list = List(dialog);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            rows.append(QStringList{item->text(0), item->text(1), item->text(2)}.join(QLatin1Char('|')));
        }
        return rows;
    }
    static QString SelectedName(QDialog& dialog) {
        const QList<QTreeWidgetItem*> selected = List(dialog)->selectedItems();
        // An empty string when nothing is selected.
        return selected.isEmpty() ? QString() : selected.first()->text(0);
    }
    static void Search(QDialog& dialog, const QString& text) {
        TypeText(dialog.findChild<QLineEdit*>(QStringLiteral("search")), text);
    }
    static void Click(QDialog& dialog, const char* button) {
        dialog.findChild<QPushButton*>(QLatin1String(button))->click();
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath(QStringLiteral("contacts.vcf"));
    CAddressBook book;
};

TEST_F(ContactChooserDlgTest, SearchNarrowsTheListAsItIsTyped) {
    struct Case {
        const char* search;
        QStringList rows;
    };
    const QString anna = QStringLiteral("Anna Berger|Berger Translations|anna@berger.example");
    const QString bob = QStringLiteral("Bob Carter|Carter & Co|bob@carter.example");
    const QString clara = QStringLiteral("Clara Diaz||clara@mail.example");
    // The search matches name, company or email in any case: "CO" finds only "Carter & Co", and
    // "example" matches every email.
    const Case cases[] = {
        {"", {anna, bob, clara}},
        {"berger", {anna}},
        {"CO", {bob}},  // company, any case
        {"mail.ex", {clara}},
        {"example", {anna, bob, clara}},
        {"zzz", {}},
    };
    for (const Case& test : cases) {
        // A new dialog for each case, so one search does not carry into the next.
        CContactChooserDlg dialog(book);
        EXPECT_EQ(dialog.windowTitle(), "Select customer address");
        Search(dialog, QString::fromUtf8(test.search));
        EXPECT_EQ(Rows(dialog), test.rows) << test.search;
    }
}

TEST_F(ContactChooserDlgTest, OkNeedsASelectedContact) {
    CContactChooserDlg dialog(book);
    // Ok starts disabled, and accept() with nothing selected still leaves no choice.
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.Chosen(), std::nullopt);

    // Selecting row 1 enables Ok; a search that hides that row disables it again, so a hidden
    // contact cannot be chosen.
    List(dialog)->setCurrentItem(List(dialog)->topLevelItem(1));
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    Search(dialog, QStringLiteral("clara"));  // hides the selected contact
    EXPECT_FALSE(Ok(dialog)->isEnabled());

    dialog.reject();
    EXPECT_EQ(dialog.Chosen(), std::nullopt);
}

TEST_F(ContactChooserDlgTest, DoubleClickChoosesThatContact) {
    CContactChooserDlg dialog(book);
    dialog.show();
    Search(dialog, QStringLiteral("diaz"));  // the first row is the book's third contact
    QTreeWidget* list = List(dialog);
    QWidget* viewport = list->viewport();
    const QPointF at = list->visualItemRect(list->topLevelItem(0)).center();
    // Press, release, double-click and release is the sequence a real double-click delivers; the
    // release events carry no held button.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Chosen gives the index in the book, not the row: row 0 after searching "diaz" is contact 2.
    EXPECT_EQ(dialog.Chosen(), 2);
}

TEST_F(ContactChooserDlgTest, NewContactIsSavedAndSelected) {
    CContactChooserDlg dialog(book);
    Search(dialog, QStringLiteral("berger"));  // would hide the new contact
    OnModal<CContactEditDlg>([](CContactEditDlg& editor) {
        // With nothing filled in, and then with only an email, Ok stays disabled.
        EXPECT_FALSE(Ok(editor)->isEnabled());  // nothing to list it by yet
        Fill(editor, "email", QStringLiteral("dora@evans.example"));
        EXPECT_FALSE(Ok(editor)->isEnabled());
        Fill(editor, "givenName", QStringLiteral("Dora"));
        Fill(editor, "surname", QStringLiteral("Evans"));
        // ";" separates the parts of vCard structured values, so this checks that a semicolon in
        // the company survives the save.
        Fill(editor, "company", QStringLiteral("Evans; Sons"));
        Fill(editor, "street", QStringLiteral("1 High Street"));
        Fill(editor, "postalCode", QStringLiteral("AB1 2CD"));
        Fill(editor, "town", QStringLiteral("Bristol"));
        Fill(editor, "country", QStringLiteral("United Kingdom"));
        editor.findChild<QPlainTextEdit*>(QStringLiteral("notes"))->setPlainText(QStringLiteral("Rate: 0.10\nNet"));
        Ok(editor)->click();
    });
    // New opens the editor, and the queued action fills it and clicks Ok inside its loop, so this
    // call returns after the editor has closed.
    Click(dialog, "new");

    // The new contact is selected even though the "berger" search would hide her.
    EXPECT_EQ(SelectedName(dialog), "Dora Evans");
    dialog.accept();
    // The new card is appended after the three loaded ones, as index 3.
    EXPECT_EQ(dialog.Chosen(), 3);

    const CAddressBook saved = Reloaded();
    ASSERT_EQ(saved.Count(), 4);
    EXPECT_TRUE(saved.Problems().isEmpty());
    const CVCardContact& dora = saved.Contact(3);
    EXPECT_EQ(dora.FormattedName(), "Dora Evans");
    // N holds surname, given name and three empty parts; in ADR the street is third, the town
    // fourth, the postal code sixth and the country seventh.
    EXPECT_EQ(dora.Parts(u"N"), (QStringList{"Evans", "Dora", "", "", ""}));
    EXPECT_EQ(dora.Part(u"ORG", 0), "Evans; Sons");
    EXPECT_EQ(dora.PreferredEmail(), "dora@evans.example");
    EXPECT_EQ(dora.Parts(u"ADR"), (QStringList{"", "", "1 High Street", "Bristol", "", "AB1 2CD", "United Kingdom"}));
    EXPECT_EQ(dora.Text(u"NOTE"), "Rate: 0.10\nNet");
    EXPECT_EQ(dora.Find(u"TEL"), nullptr);  // an empty box adds no property
}

TEST_F(ContactChooserDlgTest, EditChangesTheFieldsAndKeepsTheRestOfTheCard) {
    CContactChooserDlg dialog(book);
    List(dialog)->setCurrentItem(List(dialog)->topLevelItem(0));
    OnModal<CContactEditDlg>([](CContactEditDlg& editor) {
        EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("company"))->text(), "Berger Translations");
        Fill(editor, "email", QStringLiteral("office@berger.example"));
        Fill(editor, "town", QStringLiteral("Linz"));
        Ok(editor)->click();
    });
    Click(dialog, "edit");

    // The list row shows the new email, and the reloaded card keeps X-CUSTOMER-RATE and FN, which
    // the editor never showed.
    EXPECT_EQ(Rows(dialog).value(0), "Anna Berger|Berger Translations|office@berger.example");
    const CAddressBook saved = Reloaded();
    ASSERT_EQ(saved.Count(), 3);
    const CVCardContact& anna = saved.Contact(0);
    EXPECT_EQ(anna.PreferredEmail(), "office@berger.example");
    EXPECT_EQ(anna.Part(u"ADR", 3), "Linz");
    EXPECT_EQ(anna.Text(u"X-CUSTOMER-RATE"), "0.12");
    EXPECT_EQ(anna.Text(u"FN"), "Anna Berger");
    EXPECT_EQ(saved.Contact(1).FormattedName(), "Bob Carter");
}

TEST_F(ContactChooserDlgTest, FailedSaveShowsWhyAndKeepsTheEdit) {
    // Saving refuses a file with a damaged card, as writing it would drop that card.
    Write(QByteArray(kCards) + "BEGIN:VCARD\r\nno property line\r\nEND:VCARD\r\n");
    const QByteArray before = FileText();
    CContactChooserDlg dialog(book);
    List(dialog)->setCurrentItem(List(dialog)->topLevelItem(1));
    QString shown;
    OnModal<CContactEditDlg>([&shown](CContactEditDlg& editor) {
        Fill(editor, "phone", QStringLiteral("+43 1 234"));
        Ok(editor)->click();
        // The message box opens from the editor's Ok, so its action is queued from inside the
        // editor's action and runs in the box's own loop.
        OnModal<QMessageBox>([&shown](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
    });
    Click(dialog, "edit");

    // The message names the file and the damage; the contact in memory keeps the new phone, while
    // the file's bytes stay as they were.
    EXPECT_TRUE(shown.contains(m_path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("damaged"))) << shown.toStdString();
    EXPECT_EQ(book.Contact(1).Text(u"TEL"), "+43 1 234");
    EXPECT_EQ(FileText(), before);
}

TEST_F(ContactChooserDlgTest, FormattedNameIsRebuiltOnlyWhenTheNameChanges) {
    CVCardContact contact;
    contact.SetText(QStringLiteral("FN"), QStringLiteral("Dr. Anna Berger, translator"));
    // The N parts are surname, given name, additional, prefix "Dr." and an empty suffix.
    contact.SetParts(QStringLiteral("N"), {"Berger", "Anna", "", "Dr.", ""});
    struct Case {
        const char* box;
        const char* text;
        const char* formattedName;
    };
    // FN is rebuilt only when a name box changes. An email edit keeps the stored text, while
    // surname "Smith" gives "Dr. Anna Smith" from prefix, given name and surname, dropping ",
    // translator", which existed only in FN.
    for (const Case& test :
         {Case{"email", "a@b.example", "Dr. Anna Berger, translator"}, Case{"surname", "Smith", "Dr. Anna Smith"}}) {
        // Each case gets a fresh editor on the same contact, so the surname case does not see the
        // email case's edit.
        CContactEditDlg editor(contact, QStringLiteral("Edit contact"));
        Fill(editor, test.box, QString::fromUtf8(test.text));
        EXPECT_EQ(editor.Contact().Text(u"FN"), test.formattedName) << test.box;
    }
}

}  // namespace
