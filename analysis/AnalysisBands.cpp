/*
 * Maps a fuzzy match percent to its band, names each band for output, and sums segment, word and
 * character counts band by band, for one file or for the whole job.
 */
#include "analysis/AnalysisBands.h"

// The thresholds are tried from the highest down, so 87 passes 85 and lands in Fuzzy85, and
// anything below 50 is NoMatch.
MatchBand FuzzyBand(int percent) {
    if (percent >= 95) return MatchBand::Fuzzy95;
    if (percent >= 85) return MatchBand::Fuzzy85;
    if (percent >= 75) return MatchBand::Fuzzy75;
    if (percent >= 50) return MatchBand::Fuzzy50;
    return MatchBand::NoMatch;
}

const char* BandKey(MatchBand band) {
    // Indexed by the enum's value, so the keys follow its declaration order.
    static const char* const kKeys[kMatchBandCount] = {
        "repetitions", "crossFileRepetitions", "95-99", "85-94", "75-84", "50-74", "noMatch"};
    return kKeys[static_cast<size_t>(band)];
}

void BandTotals::Add(const BandTotals& other) {
    segments += other.segments;
    words += other.words;
    characters += other.characters;
    charactersWithSpaces += other.charactersWithSpaces;
}

BandTotals BandBreakdown::Total() const {
    BandTotals total;
    for (const BandTotals& band : bands) total.Add(band);
    return total;
}

void BandBreakdown::Add(const BandBreakdown& other) {
    for (size_t index = 0; index < kMatchBandCount; ++index) bands[index].Add(other.bands[index]);
}
