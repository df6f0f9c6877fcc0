#include "app/dialogs/AboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Version.h"
#include "app/widgets/HyperlinkLabel.h"

CAboutDlg::CAboutDlg(const CEditionProfile& profile, QWidget* parent) : QDialog(parent) {
    const AboutContent& about = profile.About();
    setWindowTitle(about.caption);
    auto* lines = new QVBoxLayout;
    AddTitle(lines, about.title);
    AddVersion(lines);
    for (const AboutLine& line : about.lines) AddLine(lines, line);
    lines->addStretch();

    auto* body = new QHBoxLayout;
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(style()->pixelMetric(QStyle::PM_LargeIconSize) * 2));
        iconLabel->setAlignment(Qt::AlignTop);
        body->addWidget(iconLabel);
    }
    body->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAboutDlg::AddLine(QBoxLayout* lines, const AboutLine& line) {
    switch (line.kind) {
        case AboutLine::Kind::Text:
            AddText(lines, line.text);
            break;
        case AboutLine::Kind::Link:
            AddLink(lines, line.text, line.objectName, line.target);
            break;
        case AboutLine::Kind::Gap:
            lines->addSpacing(fontMetrics().height());
            break;
    }
}

QLabel* CAboutDlg::AddTitle(QBoxLayout* lines, const QString& title) {
    QLabel* label = AddText(lines, title);
    label->setObjectName(QStringLiteral("title"));
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    label->setFont(bold);
    return label;
}

QLabel* CAboutDlg::AddVersion(QBoxLayout* lines) {
    QLabel* label = AddText(lines, GetVersionText(false));
    label->setObjectName(QStringLiteral("version"));
    return label;
}

QLabel* CAboutDlg::AddText(QBoxLayout* lines, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    lines->addWidget(label);
    return label;
}

CHyperlinkStatic* CAboutDlg::AddLink(QBoxLayout* lines, const QString& text, const QString& objectName,
                                     const QString& target) {
    auto* link = new CHyperlinkStatic(text, this);
    link->setObjectName(objectName);
    link->SetTarget(target);
    // Only as wide as its text, so that the hand cursor shows over the text and nowhere else.
    lines->addWidget(link, 0, Qt::AlignLeft);
    return link;
}
