#pragma once
#include <QDialog>
#include <memory>

class CTipPanel;
class CTipsFile;
class QCheckBox;

// Tip of the Day. Every construction reads one tip from the tips file, and destruction
// remembers where the next one starts, whether or not the dialog was shown.
class CTipDlg : public QDialog {
    Q_OBJECT

public:
    CTipDlg(const QString& tipsFilePath, QWidget* parent = nullptr);
    ~CTipDlg() override;

    // Whether the settings ask for the dialog at start-up.
    bool ShowAtStartUp() const { return m_showAtStartUp; }

public slots:
    // Close: stores the check box. Escape leaves the stored choice alone.
    void accept() override;

protected:
    // Centred on the main window, which may not be placed yet when the tip opens at start-up.
    void showEvent(QShowEvent* event) override;

private:
    void OpenTipsFile(const QString& path);
    void ShowNextTip();
    void ShowText(int stringId);

    bool m_showAtStartUp = false;
    std::unique_ptr<CTipsFile> m_tips;
    CTipPanel* m_panel = nullptr;
    QCheckBox* m_showOnStartUp = nullptr;
};
