#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>

class QLineEdit;

// Asks for the FTP server's IPv4 address. The address is one 32-bit number, the first part
// in the most significant byte, as the setting "FTP IP Address" keeps it.
class CFtpServerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFtpServerDlg(uint32_t address, QWidget* parent = nullptr);
    uint32_t Address() const;

public slots:
    void accept() override;

private:
    QLineEdit* m_address;
};

// "a.b.c.d" with each part 0 to 255; nothing for any other text.
std::optional<uint32_t> ParseIpv4(const QString& text);
QString FormatIpv4(uint32_t address);
