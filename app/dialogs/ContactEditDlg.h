#pragma once
#include <QDialog>
#include <QList>

#include "reports/VCardContact.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ContactEditField;

// Edits the fields of a contact that the reports use. Only the fields the user changed are
// written back, so every other property of the card, and the other parts of N, ORG and ADR,
// stay as they were read.
class CContactEditDlg : public QDialog {
    Q_OBJECT

public:
    CContactEditDlg(const CVCardContact& contact, const QString& caption, QWidget* parent = nullptr);

    // The contact as read, with the edited fields applied.
    CVCardContact Contact() const;

private:
    struct Box {
        const ContactEditField* field;
        QLineEdit* edit;
    };
    static QString Read(const CVCardContact& contact, const ContactEditField& field);
    static void Write(CVCardContact& contact, const ContactEditField& field, const QString& text);
    void EnableOk();

    CVCardContact m_contact;
    QList<Box> m_boxes;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_ok = nullptr;
};
