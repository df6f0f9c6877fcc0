#pragma once
#include <QWidget>

#include "analysis/AnalysisBands.h"

// A bar for each match band, as long as its share of the words, with the band's name and
// its words; painted with the palette, so it follows a dark desktop.
class CBandChart : public QWidget {
    Q_OBJECT
public:
    explicit CBandChart(QWidget* parent = nullptr);
    void SetBands(const BandBreakdown& bands);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BandBreakdown m_bands;
};

// The band's name as the window shows it.
QString BandTitle(MatchBand band);
