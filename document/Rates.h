#pragma once
#include <cstdint>

// The three rates: per 1000 words, per 1000 characters, per line.
struct Rates {
    virtual ~Rates() = default;
    double wordRate = 0;
    double characterRate = 0;
    double lineRate = 0;
};

// Rates keep four decimals, as they have always been stored; costs are shown with two.
constexpr int kRateDecimals = 4;

enum class RateUnit { Words, Characters, Lines };

// Reads the stored rates ("C" locale, empty gives 0).
void LoadRates(Rates& rates);
// Stores each rate as "%.4f" in the C locale, as earlier versions read it; a failed write is
// ignored.
void SaveRates(const Rates& rates);
// The rate of one unit.
double& RateOf(Rates& rates, RateUnit unit);
double RateOf(const Rates& rates, RateUnit unit);
// Words and characters are priced per 1000, lines one by one.
double CostOf(uint64_t total, double rate, RateUnit unit);
