#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>

class IUserInterface;
class QCheckBox;
class QLineEdit;

// The counting options and the counts that the file list and the clipboard show. OK writes
// them to the settings; a value that cannot be written keeps the dialog open.
class COptionsDlg : public QDialog {
    Q_OBJECT

public:
    explicit COptionsDlg(IUserInterface& ui, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    QWidget* CreateCountingGroup();
    QWidget* CreateShownCountsGroup();
    QCheckBox* CreateCheckBox(const QString& text, const char* objectName, bool checked);
    void LoadSettings();
    // Characters per line from its box, or nothing (after telling the user) when out of range.
    std::optional<uint32_t> TakeCharactersPerLine();
    // false when a write failed; the failure has been shown.
    bool WriteSettings(uint32_t charactersPerLine);

    QCheckBox* m_includeObjects = nullptr;
    QCheckBox* m_withSpaces = nullptr;
    QLineEdit* m_charactersPerLine = nullptr;
    QCheckBox* m_words = nullptr;
    QCheckBox* m_characters = nullptr;
    QCheckBox* m_lines = nullptr;

    IUserInterface& m_ui;
};
