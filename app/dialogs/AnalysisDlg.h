#pragma once
#include <QDialog>

#include "analysis/AnalysisBands.h"

class CBandChart;
class QLabel;
class QTableWidget;

// The repetition and match analysis of the list: a table of the bands per file with the
// totals, a bar chart of the job's bands, and the weighted words and cost beside the plain
// count. Copy puts the table on the clipboard, Print prints it; Match Weights changes the
// grid and the figures follow.
class CAnalysisDlg : public QDialog {
    Q_OBJECT
public:
    CAnalysisDlg(JobAnalysis analysis, QWidget* parent = nullptr);

private:
    void Fill();
    void Copy();
    void Print();
    void EditWeights();

    JobAnalysis m_analysis;
    QTableWidget* m_table = nullptr;
    CBandChart* m_chart = nullptr;
    QLabel* m_summary = nullptr;
};
