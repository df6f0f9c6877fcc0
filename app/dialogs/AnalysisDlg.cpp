#include "app/dialogs/AnalysisDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/AnalysisTable.h"
#include "app/dialogs/MatchWeightsDlg.h"
#include "app/widgets/BandChart.h"
#include "document/Rates.h"

namespace {

constexpr int kNameColumnWidth = 240;

CAnalysisTable MakeTable(const JobAnalysis& analysis) {
    Rates rates;
    LoadRates(rates);
    return CAnalysisTable(analysis, PriceGrid::Load(), rates.wordRate);
}

// A column's title over lines: the band's name, broken at the space nearest its middle when it
// is long (the German "Wiederholungen aus anderen Dateien" would take the width of three
// columns), and its weight below.
QString HeaderTitle(const QString& title) {
    constexpr qsizetype kLongName = 20;
    const qsizetype weight = title.lastIndexOf(QStringLiteral(" ("));
    QString name = weight < 0 ? title : title.first(weight);
    if (name.size() > kLongName) {
        const qsizetype middle = name.size() / 2;
        qsizetype breakAt = -1;
        for (qsizetype index = name.indexOf(u' '); index >= 0; index = name.indexOf(u' ', index + 1))
            if (breakAt < 0 || std::abs(index - middle) < std::abs(breakAt - middle)) breakAt = index;
        if (breakAt > 0) name[breakAt] = u'\n';
    }
    return weight < 0 ? name : name + u'\n' + title.sliced(weight + 1);
}

}  // namespace

CAnalysisDlg::CAnalysisDlg(JobAnalysis analysis, QWidget* parent) : QDialog(parent), m_analysis(std::move(analysis)) {
    setWindowTitle(tr("Analysis"));
    setObjectName(QStringLiteral("analysis"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_table, 1);
    m_chart = new CBandChart(this);
    layout->addWidget(m_chart);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &CAnalysisDlg::Copy);
    connect(buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &CAnalysisDlg::Print);
    connect(buttons->addButton(tr("Match &Weights..."), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &CAnalysisDlg::EditWeights);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Fill();
    resize(1060, 600);
}

void CAnalysisDlg::Fill() {
    const CAnalysisTable table = MakeTable(m_analysis);
    const auto& rows = table.Rows();
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(rows.front().size()));
    m_table->setRowCount(static_cast<int>(rows.size()) - 1);
    QStringList titles;
    for (const QString& title : rows.front()) titles << HeaderTitle(title);
    m_table->setHorizontalHeaderLabels(titles);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_table->setColumnWidth(0, kNameColumnWidth);
    for (size_t line = 1; line < rows.size(); ++line)
        for (qsizetype column = 0; column < rows[line].size(); ++column) {
            auto* item = new QTableWidgetItem(rows[line][column]);
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line + 1 == rows.size()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_table->setItem(static_cast<int>(line) - 1, static_cast<int>(column), item);
        }
    m_chart->SetBands(m_analysis.total);
    m_summary->setText(table.Summary());
}

void CAnalysisDlg::Copy() { QApplication::clipboard()->setText(MakeTable(m_analysis).PlainText()); }

void CAnalysisDlg::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QTextDocument document;
    document.setHtml(MakeTable(m_analysis).Html(windowTitle()));
    document.print(&printer);
}

void CAnalysisDlg::EditWeights() {
    CMatchWeightsDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted) Fill();
}
