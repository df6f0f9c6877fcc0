/*
 * Builds the analysis table once, in the constructor, from a JobAnalysis and a price grid, and
 * keeps the rows and the four summary figures; Summary, PlainText and Html only read them
 * afterwards. The rows always run title row, file rows, totals row, so the first and last rows are
 * the title and the totals, which Html relies on to set them in bold.
 */
#include "app/AnalysisTable.h"

#include "app/widgets/BandChart.h"
#include "core/FileEntry.h"
#include "core/NumberFormat.h"

namespace {

// One row of cells: the name, then each band's word count in band order so that the cells sit
// under the band titles, then all the words and the weighted words the grid gives for these bands.
QStringList WordsRow(const QString& name, const BandBreakdown& bands, const PriceGrid& grid) {
    QStringList row{name};
    for (const BandTotals& band : bands.bands) row << FormatCount(band.words);
    row << FormatCount(bands.Total().words) << PriceGrid::FormatWeightedWords(grid.WeightedWords(bands));
    return row;
}

}  // namespace

// The summary figures come from the job totals, not from adding up the file rows; the cost is the
// grid's price of those totals at wordRate.
CAnalysisTable::CAnalysisTable(const JobAnalysis& analysis, const PriceGrid& grid, double wordRate)
    : m_words(analysis.total.Total().words),
      m_weightedWords(grid.WeightedWords(analysis.total)),
      m_wordRate(wordRate),
      m_cost(grid.Cost(analysis.total, wordRate)) {
    QStringList titles{tr("File")};
    for (size_t index = 0; index < kMatchBandCount; ++index)
        titles << QStringLiteral("%1 (%2%)").arg(BandTitle(static_cast<MatchBand>(index))).arg(grid.percent[index]);
    titles << tr("Words") << tr("Weighted words");
    m_rows.push_back(titles);
    for (const FileAnalysis& file : analysis.files)
        m_rows.push_back(WordsRow(QString::fromStdString(CFileEntry(file.path).GetFileName()), file.bands, grid));
    // The totals row is pushed last even when there are no files, which keeps Html's bold last row
    // on it; %n picks the plural form for the file count.
    m_rows.push_back(
        WordsRow(tr("Totals (%n files)", nullptr, static_cast<int>(analysis.files.size())), analysis.total, grid));
}

QString CAnalysisTable::Summary() const {
    return tr("Words: %1   Weighted words: %2   Cost: %3 (at %4 per 1000 words)")
        .arg(FormatCount(m_words), PriceGrid::FormatWeightedWords(m_weightedWords), FormatMoney(m_cost, true),
             FormatMoney(m_wordRate, true));
}

QString CAnalysisTable::PlainText() const {
    QString text;
    for (const QStringList& row : m_rows) text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text + Summary() + QLatin1Char('\n');
}

QString CAnalysisTable::Html(const QString& heading) const {
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(heading.toHtmlEscaped());
    for (size_t line = 0; line < m_rows.size(); ++line) {
        const bool titleOrTotal = line == 0 || line + 1 == m_rows.size();
        html += QStringLiteral("<tr>");
        for (qsizetype column = 0; column < m_rows[line].size(); ++column)
            html += QStringLiteral("<td align=\"%1\">%2%3%4</td>")
                        .arg(column == 0 ? QStringLiteral("left") : QStringLiteral("right"),
                             titleOrTotal ? QStringLiteral("<b>") : QString(), m_rows[line][column].toHtmlEscaped(),
                             titleOrTotal ? QStringLiteral("</b>") : QString());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table><p>%1</p>").arg(Summary().toHtmlEscaped());
}
