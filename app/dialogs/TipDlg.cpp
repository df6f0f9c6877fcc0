#include "app/dialogs/TipDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/WindowPlacement.h"
#include "app/dialogs/TipPanel.h"
#include "app/dialogs/TipsFile.h"
#include "core/Settings.h"
#include "core/Strings.h"

namespace {
// Tip values are conveniences: a failed write is not worth a message.
void WriteTipInt(const char* name, int value) { Settings().WriteProfileInt(settings::kTipSection, name, value); }
}  // namespace

CTipDlg::CTipDlg(const QString& tipsFilePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Tip of the Day"));
    // The stored value is the negation of the check box: 0 (or nothing stored) shows the tips.
    m_showAtStartUp = Settings().GetProfileInt(settings::kTipSection, settings::kTipStartUp, 0) == 0;

    m_panel = new CTipPanel(this);
    m_showOnStartUp = new QCheckBox(tr("&Show Tips on StartUp"), this);
    m_showOnStartUp->setObjectName(QStringLiteral("showOnStartUp"));
    m_showOnStartUp->setChecked(m_showAtStartUp);
    auto* next = new QPushButton(tr("&Next Tip"), this);
    next->setObjectName(QStringLiteral("nextTip"));
    next->setAutoDefault(false);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setDefault(true);
    connect(next, &QPushButton::clicked, this, &CTipDlg::ShowNextTip);
    connect(closeButton, &QPushButton::clicked, this, &CTipDlg::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showOnStartUp);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel, 1);
    layout->addLayout(buttons);

    OpenTipsFile(tipsFilePath);
    next->setEnabled(m_tips != nullptr);
}

CTipDlg::~CTipDlg() {
    if (m_tips) WriteTipInt(settings::kTipFilePos, static_cast<int>(m_tips->Position()));
}

void CTipDlg::OpenTipsFile(const QString& path) {
    auto tips = std::make_unique<CTipsFile>(path.toStdString());
    if (!tips->IsOpen()) {
        ShowText(IDS_TIP_FILE_ABSENT);
        return;
    }
    m_tips = std::move(tips);
    long position = Settings().GetProfileInt(settings::kTipSection, settings::kTipFilePos, 0);
    // A changed file starts again at its first tip; the old position may be mid-line in it.
    const std::string stamp = m_tips->TimeStamp();
    if (stamp != Settings().GetProfileString(settings::kTipSection, settings::kTipTimeStamp, "")) {
        position = 0;
        Settings().WriteProfileString(settings::kTipSection, settings::kTipTimeStamp, stamp);
    }
    if (m_tips->Seek(position))
        ShowNextTip();
    else
        ShowText(IDS_TIP_FILE_CORRUPT);
}

void CTipDlg::ShowNextTip() {
    const auto tip = m_tips ? m_tips->ReadNextTip() : std::nullopt;
    if (tip)
        m_panel->SetTipText(QString::fromStdString(*tip));
    else
        ShowText(IDS_TIP_FILE_CORRUPT);
}

void CTipDlg::ShowText(int stringId) { m_panel->SetTipText(QString::fromStdString(LoadString(stringId))); }

void CTipDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QWidget* owner = parentWidget()) {
        const QRect box = CentredOn(frameGeometry().size(), owner->window()->frameGeometry(), AvailableGeometry(*this));
        move(box.topLeft());
    }
}

void CTipDlg::accept() {
    QDialog::accept();
    m_showAtStartUp = m_showOnStartUp->isChecked();
    WriteTipInt(settings::kTipStartUp, m_showAtStartUp ? 0 : 1);
}
