#pragma once
#include <QFrame>

class QLabel;

// The white panel of the tip dialog: a light bulb in the top-left corner, "Did you know..."
// beside it, and the tip text below the heading.
class CTipPanel : public QFrame {
    Q_OBJECT

public:
    explicit CTipPanel(QWidget* parent = nullptr);

    void SetTipText(const QString& text);
    QString TipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont HeadingFont() const;

    QLabel* m_tipText = nullptr;
};
