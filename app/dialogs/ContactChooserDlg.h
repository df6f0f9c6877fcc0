#pragma once
#include <QDialog>
#include <optional>

class CAddressBook;
class CVCardContact;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Chooses a customer from the address book: the list narrows as a search text is typed; New
// and Edit change the book and save it at once, so an edit is not lost when the choice is
// cancelled.
class CContactChooserDlg : public QDialog {
    Q_OBJECT

public:
    explicit CContactChooserDlg(CAddressBook& book, QWidget* parent = nullptr);

    // Shows the dialog; the index of the chosen contact in the book, or nothing when cancelled.
    static std::optional<int> Choose(CAddressBook& book, QWidget* parent = nullptr);
    // The contact chosen by OK or a double-click.
    std::optional<int> Chosen() const { return m_chosen; }

public slots:
    void accept() override;

private:
    // Lists the contacts that match the search text and selects the given one if listed.
    void Fill(std::optional<int> select = std::nullopt);
    std::optional<int> Selected() const;
    void EnableButtons();
    void AddContact();
    void EditContact();
    // Saves the book and shows the list again with the given contact selected; on failure the
    // change stays in the book, which the next save writes.
    void SaveAndShow(int index);

    CAddressBook& m_book;
    std::optional<int> m_chosen;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_edit = nullptr;
};
