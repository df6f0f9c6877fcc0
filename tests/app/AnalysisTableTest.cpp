// The analysis as the window, the clipboard and the printout show it.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/AnalysisTable.h"
#include "core/NumberFormat.h"

namespace {

// The number format of the test, and the one before it again afterwards.
class CEnglishNumbers {
public:
    CEnglishNumbers() : m_previous(NumberLocale()) {
        SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~CEnglishNumbers() { SetNumberLocale(m_previous); }

private:
    QLocale m_previous;
};

}  // namespace

TEST(AnalysisTableTest, WordsPerBandWeightedWordsAndCost) {
    const CEnglishNumbers english;
    JobAnalysis analysis;
    FileAnalysis& a = analysis.files.emplace_back();
    a.path = "/job/a.txt";
    a.bands[MatchBand::NoMatch].words = 1000;
    a.bands[MatchBand::Repetition].words = 200;
    FileAnalysis& b = analysis.files.emplace_back();
    b.path = "/job/b.txt";
    b.bands[MatchBand::Fuzzy85].words = 100;
    for (const FileAnalysis& file : analysis.files) analysis.total.Add(file.bands);

    const CAnalysisTable table(analysis, PriceGrid(), 100.0);
    ASSERT_EQ(table.Rows().size(), 4u);  // titles, two files, totals
    EXPECT_EQ(table.Rows()[0][1], "Repetitions (30%)");
    EXPECT_EQ(table.Rows()[1].join('|'), "a.txt|200|0|0|0|0|0|1,000|1,200|1060");
    EXPECT_EQ(table.Rows()[3].last(2).join('|'), "1,300|1120");  // 1000 + 60 + 60
    EXPECT_EQ(table.Summary(), "Words: 1,300   Weighted words: 1120   Cost: 112.00 (at 100.00 per 1000 words)");
    EXPECT_TRUE(table.PlainText().startsWith("File\tRepetitions (30%)\t"));
    EXPECT_TRUE(table.Html("Analysis").contains("<b>1,300</b>"));
}
