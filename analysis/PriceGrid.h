#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "analysis/AnalysisBands.h"

// What each band's words are billed at, in percent of the full rate. Stored as the setting
// "Match Weights" in a form that can be read and edited: "repetitions=30,95-99=30,...".
struct PriceGrid {
    std::array<int, kMatchBandCount> percent{30, 30, 30, 60, 60, 100, 100};

    int& operator[](MatchBand band) { return percent[static_cast<size_t>(band)]; }
    int operator[](MatchBand band) const { return percent[static_cast<size_t>(band)]; }

    // The words of the bands, each at its weight; fractions of a word are kept.
    double WeightedWords(const BandBreakdown& bands) const;
    // The weighted words at a rate per 1000 words.
    double Cost(const BandBreakdown& bands, double wordRate) const { return WeightedWords(bands) * wordRate / 1000.0; }

    // Weighted words as every list and report shows them: one decimal, grouped like the counts.
    static QString FormatWeightedWords(double words);

    std::string ToText() const;
    // Bands the text does not name, or names with a value outside 0..999, keep the default.
    static PriceGrid FromText(const std::string& text);
    static PriceGrid Load();
    // False when the setting could not be written.
    bool Save() const;
};
