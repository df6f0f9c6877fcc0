/*
 * Builds a contact editor: one line edit per entry of the field table, plus a notes box, each
 * filled from the card through Read. Contact() starts from a copy of the card as read. It compares
 * every box with the value Read gives for the stored card and writes back only the boxes that
 * differ, through Write. It then makes sure N exists and puts FN together again when the name
 * changed or FN is blank. OK is re-checked on every keystroke in a line edit and stays enabled
 * only while a name or company box holds non-blank text.
 */
#include "app/dialogs/ContactEditDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// Where a box's text lives in the card: the whole value of the first property of the name, or
// one part of it (N is family;given;..., ADR is box;extended;street;locality;region;code;country).
struct ContactEditField {
    const char* label;
    const char* objectName;
    const char* property;
    int part;   // -1 for the whole value
    int parts;  // how many parts a new value of the property has
};

namespace {

using Field = ContactEditField;

// Marks a field that takes the property's whole value, so Read and Write use Text and SetText
// instead of one indexed part.
constexpr int kWhole = -1;
// Form rows appear in this order. Given name and surname share N, and street, postal code, town
// and country share ADR, each at its own index.
const Field kFields[] = {
    {QT_TRANSLATE_NOOP("CContactEditDlg", "&Given name:"), "givenName", "N", 1, 5},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "&Surname:"), "surname", "N", 0, 5},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "&Company:"), "company", "ORG", 0, 1},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "&E-mail:"), "email", "EMAIL", kWhole, 0},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "&Phone:"), "phone", "TEL", kWhole, 0},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "S&treet:"), "street", "ADR", 2, 7},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "Postal c&ode:"), "postalCode", "ADR", 5, 7},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "To&wn:"), "town", "ADR", 3, 7},
    {QT_TRANSLATE_NOOP("CContactEditDlg", "Co&untry:"), "country", "ADR", 6, 7},
};
// Kept out of kFields because it is a multi-line box. It is never in m_boxes, so EnableOk ignores
// it.
const Field kNotes{QT_TRANSLATE_NOOP("CContactEditDlg", "&Notes:"), "notes", "NOTE", kWhole, 0};

}  // namespace

CContactEditDlg::CContactEditDlg(const CVCardContact& contact, const QString& caption, QWidget* parent)
    : QDialog(parent), m_contact(contact) {
    setWindowTitle(caption);
    auto* form = new QFormLayout;
    for (const Field& field : kFields) {
        // Each box starts with exactly the text Read returns. Contact() relies on this to tell an
        // untouched box from an edited one.
        auto* edit = new QLineEdit(Read(contact, field), this);
        edit->setObjectName(QLatin1String(field.objectName));
        form->addRow(tr(field.label), edit);
        // Every edit re-runs the OK check, so the button follows the name and company boxes as
        // they are typed.
        connect(edit, &QLineEdit::textChanged, this, &CContactEditDlg::EnableOk);
        // The field pointer points into the namespace-scope kFields array, so it stays valid for
        // the dialog's whole life.
        m_boxes.append({&field, edit});
    }
    m_notes = new QPlainTextEdit(Read(contact, kNotes), this);
    m_notes->setObjectName(QLatin1String(kNotes.objectName));
    // Tab moves to the next widget instead of inserting a tab character into the note.
    m_notes->setTabChangesFocus(true);
    form->addRow(tr(kNotes.label), m_notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // m_ok must be set before EnableOk first runs, at the end of this constructor.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Sets OK's first state from the card as read. Setting text in the QLineEdit constructor emits
    // no textChanged, so nothing has run the check yet.
    EnableOk();
}

CVCardContact CContactEditDlg::Contact() const {
    CVCardContact contact = m_contact;
    bool nameChanged = false;
    for (const Box& box : m_boxes) {
        // The untrimmed box text is compared with the value read. A box left alone is skipped, so
        // its property, including stray spaces, stays byte for byte as read. An edited box is
        // written trimmed.
        if (box.edit->text() == Read(m_contact, *box.field)) continue;
        Write(contact, *box.field, box.edit->text().trimmed());
        // Only given name and surname set this flag; a company change alone does not.
        nameChanged = nameChanged || qstrcmp(box.field->property, "N") == 0;
    }
    const QString notes = m_notes->toPlainText();
    // Notes are compared and written untrimmed, so line breaks and indentation in the note are
    // kept.
    if (notes != Read(m_contact, kNotes)) Write(contact, kNotes, notes);

    // vCard 3.0 requires N and FN. FN is put together again only when the name changed, so a
    // formatted name the user's address program chose ("Dr. Jane Doe") survives other edits.
    if (!contact.Find(u"N")) contact.SetParts(QStringLiteral("N"), QStringList(5));
    if (nameChanged || contact.Text(u"FN").trimmed().isEmpty()) {
        // FN is emptied before FormattedName runs, so the result is computed from a card that has
        // no FN.
        contact.SetText(QStringLiteral("FN"), QString());
        const QString name = contact.FormattedName();
        // When the name parts give nothing, FN falls back to the first part of ORG, so a
        // company-only card still has a formatted name.
        contact.SetText(QStringLiteral("FN"), name.isEmpty() ? contact.Part(u"ORG", 0) : name);
    }
    return contact;
}

QString CContactEditDlg::Read(const CVCardContact& contact, const ContactEditField& field) {
    const QString property = QLatin1String(field.property);
    return field.part == kWhole ? contact.Text(property) : contact.Part(property, field.part);
}

void CContactEditDlg::Write(CVCardContact& contact, const ContactEditField& field, const QString& text) {
    const QString property = QLatin1String(field.property);
    if (field.part == kWhole) {
        contact.SetText(property, text);
        return;
    }
    QStringList parts = contact.Parts(property);
    while (parts.size() < std::max(field.parts, field.part + 1)) parts.append(QString());
    parts[field.part] = text;
    contact.SetParts(property, parts);
}

// A contact needs something to be listed and chosen by.
void CContactEditDlg::EnableOk() {
    m_ok->setEnabled(std::any_of(m_boxes.begin(), m_boxes.end(), [](const Box& box) {
        // Only N and ORG boxes count. E-mail, phone or address alone leave OK disabled.
        const bool names = qstrcmp(box.field->property, "N") == 0 || qstrcmp(box.field->property, "ORG") == 0;
        return names && !box.edit->text().trimmed().isEmpty();
    }));
}
