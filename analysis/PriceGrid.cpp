/*
 * Turns band word counts into weighted words by the grid's percentages. It also converts the grid
 * to and from the "key=percent" text kept in the settings.
 */
#include "analysis/PriceGrid.h"

#include <QString>
#include <QStringList>

#include "core/NumberFormat.h"
#include "core/Settings.h"

namespace {
const char* const kMatchWeights = "Match Weights";
constexpr int kHighestPercent = 999;
}  // namespace

double PriceGrid::WeightedWords(const BandBreakdown& bands) const {
    double words = 0;
    // Fractions are kept: for example, 7 words at 30 percent add 2.1.
    for (size_t band = 0; band < kMatchBandCount; ++band)
        words += static_cast<double>(bands.bands[band].words) * percent[band] / 100.0;
    return words;
}

// Always one decimal and grouped like the counts beside it, so that a column of them lines up.
QString PriceGrid::FormatWeightedWords(double words) { return NumberLocale().toString(words, 'f', 1); }

std::string PriceGrid::ToText() const {
    QStringList items;
    for (size_t band = 0; band < kMatchBandCount; ++band)
        items << QStringLiteral("%1=%2").arg(QLatin1String(BandKey(static_cast<MatchBand>(band)))).arg(percent[band]);
    return items.join(QLatin1Char(',')).toStdString();
}

PriceGrid PriceGrid::FromText(const std::string& text) {
    PriceGrid grid;
    // Every item is checked on its own, and an item with a bad value is passed over. With no '=',
    // the value is empty and fails toInt, so the item is skipped.
    for (const QString& item : QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0).trimmed();
        bool isNumber = false;
        const int value = item.section(QLatin1Char('='), 1).trimmed().toInt(&isNumber);
        // Values outside 0..999 are ignored, so that band keeps its default.
        if (!isNumber || value < 0 || value > kHighestPercent) continue;
        for (size_t band = 0; band < kMatchBandCount; ++band)
            if (key == QLatin1String(BandKey(static_cast<MatchBand>(band)))) grid.percent[band] = value;
    }
    return grid;
}

// Text that names no band gives the default grid.
PriceGrid PriceGrid::Load() { return FromText(Settings().GetProfileString("", kMatchWeights, "")); }

bool PriceGrid::Save() const { return Settings().WriteProfileString("", kMatchWeights, ToText()); }
