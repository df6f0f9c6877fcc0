#pragma once
#include <QDialog>
#include <QGroupBox>
#include <cstdint>
#include <optional>

#include "document/Rates.h"

class CDecimalEdit;
class QLabel;
class QPushButton;

// One unit of the costs dialog: its rate box and, beside it, the cost of the total at that rate,
// kept up to date as the rate is typed; while the box holds no clear number, why not.
class CCostRow : public QGroupBox {
    Q_OBJECT

public:
    struct Unit {
        RateUnit unit;
        const char* title;        // "Words"
        const char* rateCaption;  // "Rate / 1000 words"
        int costTextId;           // "%s words costs %s"
        const char* name;         // object names: <name>Rate and <name>Cost
    };

    CCostRow(const Unit& unit, uint64_t total, double rate, QWidget* parent = nullptr);

    // The rate in the box; nothing while its text is not one clear number.
    std::optional<double> Rate() const;
    void FocusRate();
    // The rate boxes of several rows line up when their captions are given one width.
    int CaptionWidth() const;
    void SetCaptionWidth(int width);

signals:
    void RateEdited();

private:
    void ShowCost();

    Unit m_unit;
    uint64_t m_total;
    QLabel* m_caption = nullptr;
    CDecimalEdit* m_rate = nullptr;
    QLabel* m_cost = nullptr;
};

// Calculate costs: the stored rates per 1000 words, per 1000 characters and per line, with the
// cost of the given totals at each. OK stores the rates as the boxes show them and is refused
// while a box holds no clear number; Cancel keeps the stored ones.
class CCostsDlg : public QDialog {
    Q_OBJECT

public:
    CCostsDlg(uint64_t words, uint64_t characters, uint64_t lines, const QString& caption = {},
              QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void AlignRateBoxes();
    // The first row whose box holds no clear number, or null.
    CCostRow* FirstUnclearRow() const;
    void EnableOk();

    QPushButton* m_ok = nullptr;
    CCostRow* m_words = nullptr;
    CCostRow* m_characters = nullptr;
    CCostRow* m_lines = nullptr;
};
