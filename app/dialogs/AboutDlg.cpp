#include "app/dialogs/AboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Version.h"
#include "app/dialogs/WebAddresses.h"
#include "app/widgets/HyperlinkLabel.h"

namespace {
QString MailTarget(const char* address) { return QStringLiteral("mailto:") + QLatin1String(address); }
}  // namespace

CAboutDlg::CAboutDlg(Edition edition, QWidget* parent) : QDialog(parent) {
    auto* lines = new QVBoxLayout;
    if (edition == Edition::QuoteService)
        AddQuoteServiceLines(lines);
    else
        AddLexitallyLines(lines, edition);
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

void CAboutDlg::AddLexitallyLines(QBoxLayout* lines, Edition edition) {
    setWindowTitle(tr("About Lexitally"));
    AddTitle(lines, ApplicationName(edition));
    AddVersion(lines);
    AddLink(lines, QLatin1String(web::kProductPage), "productLink");
    AddText(lines, tr("Northgate Software"));
    AddLink(lines, QLatin1String(web::kSupportMail), "supportLink", MailTarget(web::kSupportMail));
}

void CAboutDlg::AddQuoteServiceLines(QBoxLayout* lines) {
    const QString name = ApplicationName(Edition::QuoteService);
    setWindowTitle(name);
    AddTitle(lines, name);
    AddVersion(lines);
    AddLink(lines, QLatin1String(web::kQuoteServiceHelpPage), "quoteHelpLink");
    AddText(lines, tr("Support: %1").arg(QLatin1String(web::kQuoteServiceSupportMail)));
    lines->addSpacing(fontMetrics().height());
    AddLink(lines, tr("Powered by Northgate Software"), "productLink", QLatin1String(web::kProductPage));
    AddLink(lines, QLatin1String(web::kMakerHomePage), "makerLink");
    AddText(lines, tr("Based on Lexitally technology"));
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

CHyperlinkStatic* CAboutDlg::AddLink(QBoxLayout* lines, const QString& text, const char* objectName,
                                     const QString& target) {
    auto* link = new CHyperlinkStatic(text, this);
    link->setObjectName(QLatin1String(objectName));
    link->SetTarget(target);
    // Only as wide as its text, so that the hand cursor shows over the text and nowhere else.
    lines->addWidget(link, 0, Qt::AlignLeft);
    return link;
}
