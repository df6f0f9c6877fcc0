#include "app/FileListPrinter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "app/AppStrings.h"
#include "core/NumberFormat.h"
#include "document/LexitallyDoc.h"

namespace {
constexpr int kTotalsRows = 2;  // the rule with its gap, then the totals
constexpr int kHeaderRows = 2;  // the page header and a blank line
constexpr int kFooterRows = 2;  // a blank line and the page number

// Callers mark their texts with QT_TRANSLATE_NOOP, so that lupdate finds them.
QString Text(const char* text) { return QCoreApplication::translate("CFileListPrinter", text); }

QString TotalsLabel(uint64_t files) {
    return files == 1 ? Text(QT_TRANSLATE_NOOP("CFileListPrinter", "Totals (1 file)"))
                      : Text(QT_TRANSLATE_NOOP("CFileListPrinter", "Totals (%1 files)")).arg(files);
}
}  // namespace

int PrintPageCount(int files, int rowsPerPage) {
    const int rows = std::max(rowsPerPage, 1);
    return std::max((files + kTotalsRows + rows - 1) / rows, 1);
}

CFileListPrinter::CFileListPrinter(const CLexitallyDoc& document, const QString& nameTitle, bool showCounts)
    : m_document(document),
      m_nameTitle(nameTitle),
      m_columns(showCounts ? ReadCountColumns() : CountColumns{false, false, false}),
      m_font(QStringLiteral("Arial")),
      m_date(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)) {
    m_font.setPointSize(12);
    // No ligatures: a file name copied or searched in a printed PDF must read as it is named.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
}

const PrintLayout& CFileListPrinter::LayOut(QPaintDevice& device) {
    const QFontMetrics metrics(m_font, &device);
    m_layout.pageWidth = device.width();
    m_layout.pageHeight = device.height();
    m_layout.lineHeight = std::max(metrics.height(), 1);
    m_layout.gap = metrics.horizontalAdvance(QStringLiteral("    "));
    m_layout.rowsTop = (kHeaderRows + 1) * m_layout.lineHeight + m_layout.lineHeight / 2;
    const int rowsBottom = m_layout.pageHeight - kFooterRows * m_layout.lineHeight;
    // A page too small for the header and footer still takes one row per page.
    m_layout.rowsPerPage = std::max((rowsBottom - m_layout.rowsTop) / m_layout.lineHeight, 1);
    m_layout.pageCount = PrintPageCount(static_cast<int>(m_document.GetList().Size()), m_layout.rowsPerPage);
    MeasureColumns(QFontMetricsF(m_font, &device));
    return m_layout;
}

// Each count column is as wide as its widest text; the name column takes what is left, up
// to its widest name, and longer names are shortened when drawn. Widths are rounded up: a
// column rounded down is a fraction too narrow, and its widest text would be shortened.
void CFileListPrinter::MeasureColumns(const QFontMetricsF& metrics) {
    const auto advance = [&](const QString& text) { return static_cast<int>(std::ceil(metrics.horizontalAdvance(text))); };
    const Row heading = HeadingRow();
    const Row totals = TotalsRow();
    std::vector<int> widths(heading.counts.size(), 0);
    int widestName = 0;
    const auto measure = [&](const Row& row) {
        widestName = std::max(widestName, advance(row.name));
        for (size_t column = 0; column < row.counts.size(); ++column)
            widths[column] = std::max(widths[column], advance(row.counts[column]));
    };
    measure(heading);
    measure(totals);
    for (const auto& entry : m_document.GetList()) measure(EntryRow(*entry));

    int countsWidth = 0;
    for (int width : widths) countsWidth += m_layout.gap + width;
    m_layout.nameWidth = std::clamp(m_layout.pageWidth - countsWidth, 0, widestName);
    m_layout.countRight.clear();
    int x = m_layout.nameWidth;
    for (int width : widths) {
        x += m_layout.gap + width;
        m_layout.countRight.push_back(x);
    }
    m_layout.right = std::max(x, 1);
}

CFileListPrinter::Row CFileListPrinter::HeadingRow() const {
    Row row{m_nameTitle, {}};
    if (m_columns.words) row.counts.push_back(AppString(IDS_COLUMN_WORDS));
    if (m_columns.characters) row.counts.push_back(AppString(IDS_COLUMN_CHARS));
    if (m_columns.lines) row.counts.push_back(AppString(IDS_COLUMN_LINES));
    return row;
}

CFileListPrinter::Row CFileListPrinter::EntryRow(const CFileEntry& entry) const {
    Row row{QString::fromStdString(entry.GetFileName()), {}};
    if (m_columns.words) row.counts.push_back(FormatCount(entry.GetWords()));
    if (m_columns.characters) row.counts.push_back(FormatCount(entry.GetCharacters()));
    if (m_columns.lines) row.counts.push_back(FormatCount(entry.GetStandardLines()));
    return row;
}

CFileListPrinter::Row CFileListPrinter::TotalsRow() const {
    const FileListTotals totals = m_document.GetTotals();
    Row row{TotalsLabel(totals.files), {}};
    if (m_columns.words) row.counts.push_back(FormatCount(totals.words));
    if (m_columns.characters) row.counts.push_back(FormatCount(totals.characters));
    if (m_columns.lines) row.counts.push_back(FormatCount(totals.standardLines));
    return row;
}

void CFileListPrinter::DrawRow(QPainter& painter, const Row& row, int y) const {
    const int height = m_layout.lineHeight;
    const QString name = painter.fontMetrics().elidedText(row.name, Qt::ElideMiddle, m_layout.nameWidth);
    painter.drawText(QRect(0, y, m_layout.nameWidth, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
    for (size_t column = 0; column < row.counts.size() && column < m_layout.countRight.size(); ++column) {
        const int right = m_layout.countRight[column];
        const int left = column == 0 ? m_layout.nameWidth : m_layout.countRight[column - 1];
        painter.drawText(QRect(left, y, right - left, height), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                         row.counts[column]);
    }
}

void CFileListPrinter::DrawRule(QPainter& painter, int y) const { painter.drawLine(0, y, m_layout.right, y); }

// The header (program left, list title centred, date right) and the page number below.
void CFileListPrinter::DrawPageFrame(QPainter& painter, int page) const {
    const QRect header(0, 0, m_layout.pageWidth, m_layout.lineHeight);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(m_document.GetApplicationName()));
    painter.drawText(header, Qt::AlignHCenter | Qt::AlignTop,
                     Text(QT_TRANSLATE_NOOP("CFileListPrinter", "File list")));
    painter.drawText(header, Qt::AlignRight | Qt::AlignTop, m_date);
    const QRect footer(0, m_layout.pageHeight - m_layout.lineHeight, m_layout.pageWidth, m_layout.lineHeight);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                     Text(QT_TRANSLATE_NOOP("CFileListPrinter", "Page %1 of %2")).arg(page).arg(m_layout.pageCount));
}

void CFileListPrinter::PrintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setFont(m_font);
    painter.setPen(QPen(Qt::black, std::max(m_layout.lineHeight / 24, 1)));
    painter.setClipping(false);
    DrawPageFrame(painter, page);
    DrawRow(painter, HeadingRow(), kHeaderRows * m_layout.lineHeight);
    DrawRule(painter, m_layout.rowsTop - m_layout.lineHeight / 4);

    const auto& list = m_document.GetList();
    const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(m_layout.rowsPerPage);
    const size_t end = std::min(list.Size(), first + static_cast<size_t>(m_layout.rowsPerPage));
    int y = m_layout.rowsTop;
    for (size_t index = first; index < end; ++index, y += m_layout.lineHeight)
        DrawRow(painter, EntryRow(list.At(index)), y);

    if (page == m_layout.pageCount) {
        DrawRule(painter, y + m_layout.lineHeight / 2);
        DrawRow(painter, TotalsRow(), y + m_layout.lineHeight);
    }
    painter.restore();
}

void CFileListPrinter::Print(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    LayOut(printer);
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), m_layout.pageCount) : m_layout.pageCount;
    for (int page = from; page <= to; ++page) {
        if (page > from) printer.newPage();
        PrintPage(painter, page);
    }
}
