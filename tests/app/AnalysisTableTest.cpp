// The analysis as the window, the clipboard and the printout show it.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include "DialogTestSupport.h"
#include "app/AnalysisTable.h"
#include "app/dialogs/AnalysisDlg.h"
#include "support/TestEnvironment.h"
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
    EXPECT_EQ(table.Rows()[1].join('|'), "a.txt|200|0|0|0|0|0|1,000|1,200|1,060.0");
    EXPECT_EQ(table.Rows()[3].last(2).join('|'), "1,300|1,120.0");  // 1000 + 60 + 60
    EXPECT_EQ(table.Summary(), "Words: 1,300   Weighted words: 1,120.0   Cost: 112.00 (at 100.00 per 1000 words)");
    EXPECT_TRUE(table.PlainText().startsWith("File\tRepetitions (30%)\t"));
    EXPECT_TRUE(table.Html("Analysis").contains("<b>1,300</b>"));
}

// The window's column titles stand over lines: the weight below the band, and a long band name
// broken at a space, so that a long translation does not take the width of several columns.
class AnalysisDlgTest : public QtWidgetTest {
protected:
    CTestEnvironment environment;  // the stored match weights and rates of the test: none
};

TEST_F(AnalysisDlgTest, ColumnTitlesStandOverLines) {
    JobAnalysis analysis;
    analysis.files.emplace_back().path = "/job/a.txt";
    CAnalysisDlg dialog(analysis);
    const auto* table = dialog.findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    const auto title = [table](int column) { return table->horizontalHeaderItem(column)->text(); };
    EXPECT_EQ(title(0), "File");
    EXPECT_EQ(title(1), "Repetitions\n(30%)");
    EXPECT_EQ(title(2), "Cross-file\nrepetitions\n(30%)");
    EXPECT_EQ(title(3), "95-99%\n(30%)");
}
