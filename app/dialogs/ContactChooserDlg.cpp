#include "app/dialogs/ContactChooserDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/dialogs/ContactEditDlg.h"
#include "reports/AddressBook.h"

CContactChooserDlg::CContactChooserDlg(CAddressBook& book, QWidget* parent) : QDialog(parent), m_book(book) {
    setWindowTitle(tr("Select customer address"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_search);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("contacts"));
    m_list->setHeaderLabels({tr("Name"), tr("Company"), tr("E-mail")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 80);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* add = buttons->addButton(tr("&New..."), QDialogButtonBox::ActionRole);
    add->setObjectName(QStringLiteral("new"));
    m_edit = buttons->addButton(tr("&Edit..."), QDialogButtonBox::ActionRole);
    m_edit->setObjectName(QStringLiteral("edit"));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CContactChooserDlg::EnableButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CContactChooserDlg::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &CContactChooserDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &CContactChooserDlg::AddContact);
    connect(m_edit, &QPushButton::clicked, this, &CContactChooserDlg::EditContact);

    Fill();
    m_search->setFocus();
}

std::optional<int> CContactChooserDlg::Choose(CAddressBook& book, QWidget* parent) {
    CContactChooserDlg dialog(book, parent);
    dialog.exec();
    return dialog.Chosen();
}

void CContactChooserDlg::accept() {
    m_chosen = Selected();
    if (m_chosen) QDialog::accept();
}

void CContactChooserDlg::Fill(std::optional<int> select) {
    m_list->clear();
    for (int index : m_book.Search(m_search->text().trimmed())) {
        const CVCardContact& contact = m_book.Contact(index);
        auto* item =
            new QTreeWidgetItem(m_list, {contact.FormattedName(), contact.Part(u"ORG", 0), contact.PreferredEmail()});
        item->setData(0, Qt::UserRole, index);
        if (select == index) m_list->setCurrentItem(item);
    }
    for (int column = 0; column < m_list->columnCount(); ++column) m_list->resizeColumnToContents(column);
    EnableButtons();
}

std::optional<int> CContactChooserDlg::Selected() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.first()->data(0, Qt::UserRole).toInt();
}

void CContactChooserDlg::EnableButtons() {
    const bool selected = Selected().has_value();
    m_ok->setEnabled(selected);
    m_edit->setEnabled(selected);
}

void CContactChooserDlg::AddContact() {
    CContactEditDlg editor(CVCardContact(), tr("New contact"), this);
    if (editor.exec() != QDialog::Accepted) return;
    SaveAndShow(m_book.Add(editor.Contact()));
}

void CContactChooserDlg::EditContact() {
    const std::optional<int> index = Selected();
    if (!index) return;
    CContactEditDlg editor(m_book.Contact(*index), tr("Edit contact"), this);
    if (editor.exec() != QDialog::Accepted) return;
    m_book.Replace(*index, editor.Contact());
    SaveAndShow(*index);
}

void CContactChooserDlg::SaveAndShow(int index) {
    if (const std::optional<AddressBookProblem> problem = m_book.Save()) {
        QMessageBox::warning(this, windowTitle(), tr("The address book was not saved.\n%1").arg(problem->Text()));
    }
    // The contact is selected, so it must be listed even when the search would now hide it.
    if (!m_book.Contact(index).Matches(m_search->text().trimmed())) m_search->clear();
    Fill(index);
}
