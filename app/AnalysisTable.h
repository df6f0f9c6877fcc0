#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/PriceGrid.h"

// The analysis as rows of cells: a title row, one row per file in list order with the words
// of each band, the totals row; and what the window, the clipboard and the printout show of
// it beside the plain count (weighted words, cost).
class CAnalysisTable {
    Q_DECLARE_TR_FUNCTIONS(CAnalysisTable)
public:
    CAnalysisTable(const JobAnalysis& analysis, const PriceGrid& grid, double wordRate);

    const std::vector<QStringList>& Rows() const { return m_rows; }
    // "Words: 1,200   Weighted words: 640.5   Cost: 64.05 (at 100.00 per 1000 words)".
    QString Summary() const;
    // Tab-separated lines for a spreadsheet or mail, the summary last.
    QString PlainText() const;
    // An HTML table with a heading, for printing.
    QString Html(const QString& heading) const;

private:
    std::vector<QStringList> m_rows;
    uint64_t m_words = 0;
    double m_weightedWords = 0;
    double m_wordRate = 0;
    double m_cost = 0;
};
