#include "app/FileListPrinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>

#include "app/AppStrings.h"
#include "core/NumberFormat.h"
#include "document/LexitallyDoc.h"

namespace {
constexpr int kLeft = 100;
constexpr int kTop = 100;
constexpr int kBottomReserve = 108;
constexpr int kTotalsGap = 48;
constexpr int kRuleGap = 8;
constexpr int kPenWidth = 8;
constexpr int kCountColumnSlots = 3;

QString Count(uint32_t value) { return FormatCount(static_cast<int32_t>(value)); }
}  // namespace

int PrintPageCount(int files, int lineHeight, int usableHeight) {
    return ((files + 1) * lineHeight + kTotalsGap) / std::max(usableHeight, 1) + 1;
}

CFileListPrinter::CFileListPrinter(const CLexitallyDoc& document, const QString& nameTitle, bool showCounts)
    : m_document(document),
      m_nameTitle(nameTitle),
      m_columns(showCounts ? ReadCountColumns() : CountColumns{false, false, false}),
      m_font(QStringLiteral("Arial")) {
    m_font.setPointSize(12);
}

int CFileListPrinter::ShownCountColumns() const {
    return int(m_columns.words) + int(m_columns.characters) + int(m_columns.lines);
}

const PrintLayout& CFileListPrinter::LayOut(QPaintDevice& device) {
    const QFontMetrics metrics(m_font, &device);
    const int files = static_cast<int>(m_document.GetList().Size());
    m_layout.lineHeight = std::max(metrics.height(), 1);
    // A page too small for the margins still takes one row per page.
    m_layout.usableHeight = std::max(device.height() - m_layout.lineHeight - kBottomReserve, m_layout.lineHeight);
    m_layout.pageCount = PrintPageCount(files, m_layout.lineHeight, m_layout.usableHeight);
    m_layout.rowsPerPage = m_layout.usableHeight / m_layout.lineHeight;
    m_layout.countWidth = metrics.horizontalAdvance(QStringLiteral(" 9,999,999 "));
    int widestName = m_layout.countWidth;
    for (const auto& entry : m_document.GetList())
        widestName = std::max(widestName, metrics.horizontalAdvance(QString::fromStdString(entry->GetFileName())));
    // The name column starts at the left margin, so the widest name ends that far right.
    m_layout.nameRight = kLeft + widestName;
    const int available = device.width() - kLeft;
    const int wanted = m_layout.nameRight + kCountColumnSlots * m_layout.countWidth;
    if (wanted > available && available > 0) {
        m_layout.nameRight = static_cast<int>(int64_t(m_layout.nameRight) * available / wanted);
        m_layout.countWidth = static_cast<int>(int64_t(m_layout.countWidth) * available / wanted);
    }
    return m_layout;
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
    if (m_columns.words) row.counts.push_back(Count(entry.GetWords()));
    if (m_columns.characters) row.counts.push_back(Count(entry.GetCharacters()));
    if (m_columns.lines) row.counts.push_back(Count(entry.GetStandardLines()));
    return row;
}

CFileListPrinter::Row CFileListPrinter::TotalsRow() const {
    const FileListTotals totals = m_document.GetTotals();
    Row row{QString::number(static_cast<int32_t>(totals.files)), {}};
    if (m_columns.words) row.counts.push_back(Count(totals.words));
    if (m_columns.characters) row.counts.push_back(Count(totals.characters));
    if (m_columns.lines) row.counts.push_back(Count(totals.standardLines));
    return row;
}

int CFileListPrinter::DrawRow(QPainter& painter, const Row& row, int y) const {
    const int height = m_layout.lineHeight;
    const int nameWidth = std::max(m_layout.nameRight - kLeft, 0);
    painter.drawText(QRect(kLeft, y, nameWidth, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row.name);
    int x = m_layout.nameRight;
    for (const QString& count : row.counts) {
        painter.drawText(QRect(x, y, m_layout.countWidth, height), Qt::AlignRight | Qt::AlignTop, count);
        x += m_layout.countWidth;
    }
    return x;
}

void CFileListPrinter::PrintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setFont(m_font);
    painter.setPen(QPen(Qt::black, kPenWidth));
    painter.setClipping(false);
    const int right = m_layout.nameRight + ShownCountColumns() * m_layout.countWidth;
    DrawRow(painter, HeadingRow(), kTop);
    int y = kTop + m_layout.lineHeight;
    painter.drawLine(kLeft, y, right, y);
    y += kRuleGap;

    const auto& list = m_document.GetList();
    const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(m_layout.rowsPerPage);
    const size_t end = std::min(list.Size(), first + static_cast<size_t>(m_layout.rowsPerPage));
    for (size_t index = first; index < end; ++index, y += m_layout.lineHeight)
        DrawRow(painter, EntryRow(list.At(index)), y);

    if (page == m_layout.pageCount) {
        painter.drawLine(kLeft, y, right, y);
        DrawRow(painter, TotalsRow(), y + kTotalsGap);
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
