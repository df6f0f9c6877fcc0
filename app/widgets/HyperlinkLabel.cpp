#include "app/widgets/HyperlinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

CColorStatic::CColorStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The window colours, not the button colours: on this desktop a dialog's face is its
    // window colour.
    setAutoFillBackground(true);
    SetTextColor(palette().color(QPalette::WindowText));
    SetBackgroundColor(palette().color(QPalette::Window));
}

void CColorStatic::SetTextColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void CColorStatic::SetBackgroundColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

QColor CColorStatic::TextColor() const { return palette().color(QPalette::WindowText); }

CHyperlinkStatic::CHyperlinkStatic(const QString& text, QWidget* parent) : CColorStatic(text, parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    SetTextColor(QColor(kLinkColor));
}

QString CHyperlinkStatic::Target() const { return m_target.isEmpty() ? text() : m_target; }

void CHyperlinkStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SetTextColor(QColor(kPressedColor));
    CColorStatic::mousePressEvent(event);
}

void CHyperlinkStatic::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SetTextColor(QColor(kLinkColor));
        // Letting go outside the label cancels the click, as with a button.
        if (rect().contains(event->position().toPoint())) {
            // A target that cannot be opened fails silently: the address is on screen to copy.
            QDesktopServices::openUrl(QUrl::fromUserInput(Target()));
        }
    }
    CColorStatic::mouseReleaseEvent(event);
}
