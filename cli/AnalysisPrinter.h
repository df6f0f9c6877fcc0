#pragma once
#include <QString>

#include "analysis/AnalysisBands.h"
#include "analysis/PriceGrid.h"
#include "cli/CountOptions.h"

struct CountingSettings;

// What an analysis is printed with: the counting settings used, the match weights and the
// rate per 1000 words.
struct AnalysisPricing {
    PriceGrid grid;
    double wordRate = 0;
};

// The analysis of a list, per file and for the job, in one of the output formats.
QString FormatAnalysis(const JobAnalysis& analysis, OutputFormat format, const CountingSettings& settings,
                       const AnalysisPricing& pricing);
