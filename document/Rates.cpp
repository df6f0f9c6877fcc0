#include "document/Rates.h"

#include "core/NumberFormat.h"
#include "core/Settings.h"

namespace {
double LoadRate(const char* name) { return CLocaleStrtod(Settings().GetProfileString("", name, "")); }
void SaveRate(const char* name, double rate) {
    Settings().WriteProfileString("", name, FormatCLocale(rate, kRateDecimals));
}
}  // namespace

void LoadRates(Rates& rates) {
    rates.wordRate = LoadRate(settings::kWordRate);
    rates.characterRate = LoadRate(settings::kCharactersRate);
    rates.lineRate = LoadRate(settings::kLinesRate);
}

void SaveRates(const Rates& rates) {
    SaveRate(settings::kWordRate, rates.wordRate);
    SaveRate(settings::kCharactersRate, rates.characterRate);
    SaveRate(settings::kLinesRate, rates.lineRate);
}

double CostOf(uint64_t total, double rate, RateUnit unit) {
    const double cost = static_cast<double>(total) * rate;
    return unit == RateUnit::Lines ? cost : cost * 0.001;
}

double& RateOf(Rates& rates, RateUnit unit) {
    switch (unit) {
        case RateUnit::Words:
            return rates.wordRate;
        case RateUnit::Characters:
            return rates.characterRate;
        case RateUnit::Lines:
            break;
    }
    return rates.lineRate;
}

double RateOf(const Rates& rates, RateUnit unit) { return RateOf(const_cast<Rates&>(rates), unit); }
