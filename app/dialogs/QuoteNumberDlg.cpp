/*
 * Asks for a previous quote number in a line edit capped at kQuoteNumberLength characters. accept
 * checks the text with IsQuoteNumberText. When it fails, an information box is run through the
 * injected DialogRunner, focus returns to the number box and the dialog stays open.
 */
#include "app/dialogs/QuoteNumberDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

#include "core/Strings.h"
#include "quote/QuoteNumber.h"

namespace {
constexpr int kQuoteNumberLength = 13;
}

CQuoteNumberDlg::CQuoteNumberDlg(DialogRunner& runDialog, QWidget* parent)
    : QDialog(parent), m_runDialog(runDialog), m_number(new QLineEdit) {
    setWindowTitle(tr("Previous Quote Number"));
    setObjectName(QStringLiteral("quoteNumberDialog"));
    m_number->setObjectName(QStringLiteral("quoteNumber"));
    // Typing or pasting stops at 13 characters.
    m_number->setMaxLength(kQuoteNumberLength);
    m_number->setPlaceholderText(QStringLiteral("03227125-7046"));
    auto* form = new QFormLayout;
    form->addRow(tr("Quote number"), m_number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CQuoteNumberDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CQuoteNumberDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString CQuoteNumberDlg::Number() const { return m_number->text(); }

void CQuoteNumberDlg::SetNumber(const QString& number) { m_number->setText(number); }

void CQuoteNumberDlg::accept() {
    // The text is checked untrimmed, exactly as typed.
    if (!IsQuoteNumberText(m_number->text().toStdString())) {
        QMessageBox box(QMessageBox::Information, QString::fromStdString(LoadString(IDS_QUOTE_APP_NAME)),
                        QString::fromStdString(LoadString(IDS_QUOTE_NUMBER_FORM)), QMessageBox::Ok, this);
        // The message box is a local, so the runner must be done with it before accept returns.
        m_runDialog(box);
        m_number->setFocus();
        return;
    }
    QDialog::accept();
}
