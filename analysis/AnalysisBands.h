#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The bands a segment falls in, from the cheapest to translate to the dearest.
enum class MatchBand : uint8_t {
    Repetition,           // met before in the same file
    CrossFileRepetition,  // met before only in an earlier file of the job
    Fuzzy95,              // 95-99%
    Fuzzy85,              // 85-94%
    Fuzzy75,              // 75-84%
    Fuzzy50,              // 50-74%
    NoMatch,
};

inline constexpr size_t kMatchBandCount = 7;

// The band of a fuzzy match of the given percent (below 50: no match).
MatchBand FuzzyBand(int percent);
// The band's short name as the command line's csv and json write it ("repetitions", "95-99").
const char* BandKey(MatchBand band);

struct BandTotals {
    uint64_t segments = 0;
    uint64_t words = 0;
    uint64_t characters = 0;
    uint64_t charactersWithSpaces = 0;

    void Add(const BandTotals& other);
};

// The bands of one file, or of the whole job.
struct BandBreakdown {
    std::array<BandTotals, kMatchBandCount> bands{};

    BandTotals& operator[](MatchBand band) { return bands[static_cast<size_t>(band)]; }
    const BandTotals& operator[](MatchBand band) const { return bands[static_cast<size_t>(band)]; }
    BandTotals Total() const;
    void Add(const BandBreakdown& other);
};

struct FileAnalysis {
    std::string path;
    BandBreakdown bands;
};

// The analysis of a list: each file in list order and the totals.
struct JobAnalysis {
    std::vector<FileAnalysis> files;
    BandBreakdown total;
};
