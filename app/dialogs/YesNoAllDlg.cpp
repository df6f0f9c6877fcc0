#include "app/dialogs/YesNoAllDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CYesNoAllDlg::CYesNoAllDlg(const QString& question, const QString& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* questionLabel = new QLabel(question, this);
    questionLabel->setObjectName(QStringLiteral("question"));
    questionLabel->setWordWrap(true);
    // A folder path may hold characters that look like mark-up.
    questionLabel->setTextFormat(Qt::PlainText);
    // Wide enough that a folder path is not broken over several short lines.
    questionLabel->setMinimumWidth(questionLabel->fontMetrics().averageCharWidth() * 60);

    auto* message = new QHBoxLayout;
    message->addWidget(icon);
    message->addWidget(questionLabel, 1);

    auto* buttons = new QDialogButtonBox(this);
    AddAnswerButton(buttons, tr("Yes"), Yes);
    AddAnswerButton(buttons, tr("Yes to All"), YesToAll);
    AddAnswerButton(buttons, tr("No"), No);
    AddAnswerButton(buttons, tr("No to All"), NoToAll);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CYesNoAllDlg::AddAnswerButton(QDialogButtonBox* buttons, const QString& caption, Answer answer) {
    // ActionRole keeps the buttons in the order added, whatever the desktop's button order.
    QPushButton* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    if (answer == Yes) button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
}

void CYesNoAllDlg::reject() { done(No); }
