#pragma once
#include <QDialog>
#include <array>

#include "analysis/PriceGrid.h"

class QSpinBox;

// The price grid: what each match band's words are billed at, in percent of the word rate.
// OK stores the weights.
class CMatchWeightsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMatchWeightsDlg(QWidget* parent = nullptr);
    PriceGrid Grid() const;

    void accept() override;

private:
    std::array<QSpinBox*, kMatchBandCount> m_weights{};
};
