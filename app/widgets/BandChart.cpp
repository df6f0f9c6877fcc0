#include "app/widgets/BandChart.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "core/NumberFormat.h"

namespace {

// From the cheapest band (green) to new text (red): the colours say what the words cost.
const QColor kBandColours[kMatchBandCount] = {
    QColor(0x2e, 0x7d, 0x32), QColor(0x43, 0xa0, 0x47), QColor(0x7c, 0xb3, 0x42), QColor(0xc0, 0xca, 0x33),
    QColor(0xfd, 0xd8, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xe5, 0x39, 0x35)};
constexpr int kRowHeight = 22;
constexpr int kGap = 6;

}  // namespace

QString BandTitle(MatchBand band) {
    static const char* const kTitles[kMatchBandCount] = {
        QT_TRANSLATE_NOOP("CBandChart", "Repetitions"), QT_TRANSLATE_NOOP("CBandChart", "Cross-file repetitions"),
        QT_TRANSLATE_NOOP("CBandChart", "95-99%"),      QT_TRANSLATE_NOOP("CBandChart", "85-94%"),
        QT_TRANSLATE_NOOP("CBandChart", "75-84%"),      QT_TRANSLATE_NOOP("CBandChart", "50-74%"),
        QT_TRANSLATE_NOOP("CBandChart", "No match")};
    return QCoreApplication::translate("CBandChart", kTitles[static_cast<size_t>(band)]);
}

CBandChart::CBandChart(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("bandChart")); }

void CBandChart::SetBands(const BandBreakdown& bands) {
    m_bands = bands;
    update();
}

QSize CBandChart::sizeHint() const { return {480, static_cast<int>(kMatchBandCount) * (kRowHeight + kGap) + kGap}; }

void CBandChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    int labelWidth = 0, valueWidth = 0;
    uint64_t largest = 1;
    for (size_t index = 0; index < kMatchBandCount; ++index) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(BandTitle(static_cast<MatchBand>(index))));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(FormatCount(m_bands.bands[index].words)));
        largest = std::max(largest, m_bands.bands[index].words);
    }
    const int barLeft = kGap * 2 + labelWidth;
    const int barSpace = std::max(1, width() - barLeft - valueWidth - kGap * 3);
    for (size_t index = 0; index < kMatchBandCount; ++index) {
        const int top = kGap + static_cast<int>(index) * (kRowHeight + kGap);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(kGap, top, labelWidth, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         BandTitle(static_cast<MatchBand>(index)));
        const uint64_t words = m_bands.bands[index].words;
        const int length =
            static_cast<int>(static_cast<double>(barSpace) * static_cast<double>(words) / static_cast<double>(largest));
        painter.fillRect(QRect(barLeft, top + 3, std::max(words ? 2 : 0, length), kRowHeight - 6), kBandColours[index]);
        painter.drawText(QRect(barLeft + length + kGap, top, valueWidth, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         FormatCount(words));
    }
}
