#pragma once
#include <QColor>
#include <QLabel>

// A label that paints its text in a colour of its own on a background of its own. Both start
// as the dialog's own colours, so the label looks like any other until a colour is set.
class CColorStatic : public QLabel {
    Q_OBJECT

public:
    explicit CColorStatic(const QString& text = {}, QWidget* parent = nullptr);

    void SetTextColor(const QColor& color);
    void SetBackgroundColor(const QColor& color);
    QColor TextColor() const;
};

// A web or mail address that opens in the desktop's browser or mail program when clicked.
// Shown underlined in the link colour, in the pressed colour while the button is down.
class CHyperlinkStatic : public CColorStatic {
    Q_OBJECT

public:
    static constexpr QRgb kLinkColor = qRgb(0, 0, 255);
    static constexpr QRgb kPressedColor = qRgb(128, 0, 255);

    explicit CHyperlinkStatic(const QString& text = {}, QWidget* parent = nullptr);

    // What a click opens; when empty, the label's own text.
    void SetTarget(const QString& target) { m_target = target; }
    QString Target() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_target;
};
