/*
 * Shows one spin box per match band, filled from the stored price grid. Restore Defaults copies a
 * default-constructed grid's percentages into the boxes without storing them. OK builds the grid
 * from the boxes and stores it. When storing fails, a warning is shown and the dialog stays open.
 */
#include "app/dialogs/MatchWeightsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "app/widgets/BandChart.h"

CMatchWeightsDlg::CMatchWeightsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Match Weights"));
    setObjectName(QStringLiteral("matchWeights"));
    auto* form = new QFormLayout(this);
    const PriceGrid stored = PriceGrid::Load();
    // The band index is cast to MatchBand for its key, used as the box's object name, and for its
    // title, used as the row label.
    for (size_t index = 0; index < kMatchBandCount; ++index) {
        auto* box = new QSpinBox(this);
        // Weights range from 0 to 999 percent, so a band can be billed at more than the full rate.
        box->setRange(0, 999);
        box->setSuffix(QStringLiteral(" %"));
        box->setValue(stored.percent[index]);
        box->setObjectName(QLatin1String(BandKey(static_cast<MatchBand>(index))));
        form->addRow(BandTitle(static_cast<MatchBand>(index)), box);
        m_weights[index] = box;
    }
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        const PriceGrid defaults;
        // Only fills the boxes; nothing is stored until OK.
        for (size_t index = 0; index < kMatchBandCount; ++index) m_weights[index]->setValue(defaults.percent[index]);
    });
    form->addRow(buttons);
}

PriceGrid CMatchWeightsDlg::Grid() const {
    PriceGrid grid;
    for (size_t index = 0; index < kMatchBandCount; ++index) grid.percent[index] = m_weights[index]->value();
    return grid;
}

void CMatchWeightsDlg::accept() {
    // The grid is read from the boxes at the moment OK is pressed.
    if (!Grid().Save()) {
        QMessageBox::warning(this, windowTitle(), tr("The match weights could not be stored."));
        return;
    }
    QDialog::accept();
}
