/*
 * Edits an FTP server address as dotted text and converts it to and from one 32-bit number, with
 * the first part in the top byte. A validator limits typing to digits and up to four dot-separated
 * groups of at most three digits. accept keeps the window open with a message until ParseIpv4
 * accepts the text.
 */
#include "app/dialogs/FtpServerDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

#include "core/Strings.h"

std::optional<uint32_t> ParseIpv4(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4) return std::nullopt;
    uint32_t address = 0;
    for (const QString& part : parts) {
        bool number = false;
        const uint value = part.toUInt(&number);
        // Rejects an empty part such as in "1..2.3", more than three digits such as "0001", and
        // values over 255 such as "256".
        if (!number || part.isEmpty() || part.size() > 3 || value > 255) return std::nullopt;
        address = (address << 8) | value;
    }
    return address;
}

QString FormatIpv4(uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

CFtpServerDlg::CFtpServerDlg(uint32_t address, QWidget* parent) : QDialog(parent), m_address(new QLineEdit) {
    setWindowTitle(QString::fromStdString(LoadString(IDS_QUOTE_APP_NAME)));
    setObjectName(QStringLiteral("ftpServerDialog"));
    m_address->setObjectName(QStringLiteral("ftpServerAddress"));
    m_address->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]{0,3}(\\.[0-9]{0,3}){0,3}$")), m_address));
    m_address->setText(FormatIpv4(address));
    m_address->setPlaceholderText(QStringLiteral("192.0.2.10"));
    auto* form = new QFormLayout;
    form->addRow(tr("FTP Server"), m_address);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFtpServerDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFtpServerDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Text that does not parse gives 0. After a successful accept the text always parses.
uint32_t CFtpServerDlg::Address() const { return ParseIpv4(m_address->text()).value_or(0); }

void CFtpServerDlg::accept() {
    if (!ParseIpv4(m_address->text())) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Enter the server's address as four numbers from 0 to 255, such as 192.0.2.10."));
        m_address->setFocus();
        return;
    }
    QDialog::accept();
}
