#include "app/dialogs/TipPanel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

#include "core/Strings.h"

namespace {

constexpr int kMargin = 12;
const QSize kBulbSize(40, 56);

// A light bulb drawn in a rectangle of kBulbSize: glass with a filament, a screw base.
void DrawLightBulb(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    const qreal width = kBulbSize.width();
    const qreal glassRadius = width * 0.42;
    const QPointF glassCentre(width / 2, glassRadius + 2);
    const qreal neckTop = glassCentre.y() + glassRadius * 0.7;
    const qreal baseTop = glassCentre.y() + glassRadius + 8;
    const qreal neckHalf = width * 0.17;

    QPainterPath glass;
    glass.addEllipse(glassCentre, glassRadius, glassRadius);
    QPainterPath neck;
    neck.moveTo(glassCentre.x() - glassRadius * 0.7, neckTop);
    neck.lineTo(glassCentre.x() - neckHalf, baseTop);
    neck.lineTo(glassCentre.x() + neckHalf, baseTop);
    neck.lineTo(glassCentre.x() + glassRadius * 0.7, neckTop);
    neck.closeSubpath();
    glass = glass.united(neck);

    QRadialGradient light(glassCentre - QPointF(glassRadius / 3, glassRadius / 3), glassRadius * 1.4);
    light.setColorAt(0, QColor(255, 255, 220));
    light.setColorAt(0.5, QColor(255, 235, 110));
    light.setColorAt(1, QColor(240, 180, 20));
    painter.setPen(QPen(QColor(170, 120, 0), 1.2));
    painter.setBrush(light);
    painter.drawPath(glass);

    painter.setPen(QPen(QColor(200, 90, 0), 1.2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath filament;
    const qreal filamentY = glassCentre.y() + 2;
    filament.moveTo(glassCentre.x() - neckHalf * 0.8, baseTop - 2);
    filament.lineTo(glassCentre.x() - neckHalf, filamentY);
    for (int zig = 0; zig < 4; ++zig)
        filament.lineTo(glassCentre.x() - neckHalf + (zig + 1) * neckHalf / 2, filamentY + (zig % 2 ? 0 : -4));
    filament.lineTo(glassCentre.x() + neckHalf * 0.8, baseTop - 2);
    painter.drawPath(filament);

    painter.setPen(QPen(QColor(90, 90, 90), 1));
    const qreal threadHeight = 4;
    for (int thread = 0; thread < 3; ++thread) {
        const QRectF ring(glassCentre.x() - neckHalf - 1, baseTop + thread * threadHeight, 2 * neckHalf + 2,
                          threadHeight);
        painter.setBrush(thread % 2 ? QColor(150, 150, 150) : QColor(195, 195, 195));
        painter.drawRoundedRect(ring, 1.5, 1.5);
    }
    const qreal tipTop = baseTop + 3 * threadHeight;
    painter.setBrush(QColor(60, 60, 60));
    painter.drawChord(QRectF(glassCentre.x() - neckHalf / 2, tipTop - 3, neckHalf, 6), 180 * 16, 180 * 16);
    painter.restore();
}

}  // namespace

CTipPanel::CTipPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tipText = new QLabel(this);
    m_tipText->setObjectName(QStringLiteral("tipText"));
    m_tipText->setTextFormat(Qt::PlainText);
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panel is painted in the colours of a text field, light or dark as the desktop's are.
    m_tipText->setForegroundRole(QPalette::Text);

    // The text starts under the heading, which stands beside the bulb.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin + kBulbSize.width() + kMargin, kMargin + kBulbSize.height() + kMargin / 2,
                               kMargin, kMargin);
    layout->addWidget(m_tipText, 1);
    setMinimumSize(420, 200);
}

void CTipPanel::SetTipText(const QString& text) { m_tipText->setText(text); }

QString CTipPanel::TipText() const { return m_tipText->text(); }

QFont CTipPanel::HeadingFont() const {
    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    return heading;
}

void CTipPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const QRect bulb(QPoint(kMargin, kMargin), kBulbSize);
        DrawLightBulb(painter, bulb);
        painter.setFont(HeadingFont());
        painter.setPen(palette().color(QPalette::Text));
        const QRect band(bulb.right() + kMargin, bulb.top(), width() - bulb.right() - 2 * kMargin, bulb.height());
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(LoadString(IDS_TIP_DID_YOU_KNOW)));
    }
    QFrame::paintEvent(event);
}
