/*
 * Builds the options dialog: two groups of check boxes and a characters-per-line box. LoadSettings
 * then replaces the initial check states with the stored values. accept first validates characters
 * per line, then writes every setting. A bad number writes nothing and keeps the dialog open. A
 * CUserException from any write also keeps it open, though writes made before the failing one
 * remain.
 */
#include "app/dialogs/OptionsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Exceptions.h"
#include "core/Settings.h"
#include "core/UserInterface.h"

namespace {
// Accepted characters-per-line values are 1 to 999 inclusive.
constexpr uint32_t kMinCharactersPerLine = 1;
constexpr uint32_t kMaxCharactersPerLine = 999;
constexpr const char* kNotAnInteger = "Please enter an integer.";
// The message spells out the two bounds above and must change with them.
constexpr const char* kOutOfRange = "Please enter an integer between 1 and 999.";
}  // namespace

COptionsDlg::COptionsDlg(IUserInterface& ui, QWidget* parent) : QDialog(parent), m_ui(ui) {
    setWindowTitle(tr("Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateCountingGroup());
    layout->addWidget(CreateShownCountsGroup());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs after both groups exist, overwriting the initial states passed to CreateCheckBox.
    LoadSettings();
}

QWidget* COptionsDlg::CreateCountingGroup() {
    auto* group = new QGroupBox(tr("Counting"), this);
    m_includeObjects =
        CreateCheckBox(tr("Include text excluded by Microsoft, e.g. text boxes."), "includeObjects", true);
    m_withSpaces = CreateCheckBox(tr("Include spaces in character count."), "withSpaces", false);
    m_charactersPerLine = new QLineEdit(this);
    m_charactersPerLine->setObjectName(QStringLiteral("charactersPerLine"));
    // The box is capped at the width of eight digits.
    m_charactersPerLine->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    auto* lineLabel = new QLabel(tr("Characters per line."), this);
    lineLabel->setBuddy(m_charactersPerLine);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_charactersPerLine);
    lineRow->addWidget(lineLabel, 1);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_includeObjects);
    layout->addWidget(m_withSpaces);
    layout->addLayout(lineRow);
    return group;
}

QWidget* COptionsDlg::CreateShownCountsGroup() {
    auto* group = new QGroupBox(tr("Counts to include in clipboard and file list"), this);
    m_words = CreateCheckBox(tr("Words"), "clipboardWords", true);
    m_characters = CreateCheckBox(tr("Characters"), "clipboardCharacters", true);
    m_lines = CreateCheckBox(tr("Lines"), "clipboardLines", true);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_words);
    layout->addWidget(m_characters);
    layout->addWidget(m_lines);
    layout->addStretch();
    return group;
}

QCheckBox* COptionsDlg::CreateCheckBox(const QString& text, const char* objectName, bool checked) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(objectName));
    // Only the initial state; LoadSettings sets the shown value.
    box->setChecked(checked);
    return box;
}

void COptionsDlg::LoadSettings() {
    m_includeObjects->setChecked(GetProfileFlag(settings::kIncludeObjects, true));
    m_words->setChecked(GetProfileFlag(settings::kClipboardWords, true));
    m_characters->setChecked(GetProfileFlag(settings::kClipboardCharacters, true));
    m_lines->setChecked(GetProfileFlag(settings::kClipboardLines, true));
    // The counting pair comes from the cache: that is what the counts are computed with now.
    m_withSpaces->setChecked(CachedCharactersWithSpaces());
    m_charactersPerLine->setText(QString::number(CachedCharactersPerLine()));
}

void COptionsDlg::accept() {
    const auto charactersPerLine = TakeCharactersPerLine();
    // A refused number stops here, before any setting is written.
    if (!charactersPerLine) return;
    if (!WriteSettings(*charactersPerLine)) return;
    QDialog::accept();
}

std::optional<uint32_t> COptionsDlg::TakeCharactersPerLine() {
    bool isNumber = false;
    // The text is trimmed and parsed as a 64-bit number, so a large entry counts as a number and
    // gets the range message. Examples: "1000" and "-5" give kOutOfRange, while "", "abc" and
    // "2.5" give kNotAnInteger.
    const qlonglong value = m_charactersPerLine->text().trimmed().toLongLong(&isNumber);
    const bool inRange = isNumber && value >= kMinCharactersPerLine && value <= kMaxCharactersPerLine;
    if (inRange) return static_cast<uint32_t>(value);
    m_ui.ShowMessage(isNumber ? kOutOfRange : kNotAnInteger, MessageIcon::Warning, false);
    m_charactersPerLine->setFocus();
    // Selects the whole text so the next keystroke replaces it.
    m_charactersPerLine->selectAll();
    return std::nullopt;
}

bool COptionsDlg::WriteSettings(uint32_t charactersPerLine) {
    try {
        // Writes run in this order. When one throws, the writes before it stay done and the ones
        // after it are skipped.
        WriteProfileFlag(m_ui, settings::kIncludeObjects, m_includeObjects->isChecked());
        WriteProfileFlag(m_ui, settings::kClipboardWords, m_words->isChecked());
        WriteProfileFlag(m_ui, settings::kClipboardCharacters, m_characters->isChecked());
        WriteProfileFlag(m_ui, settings::kClipboardLines, m_lines->isChecked());
        SetCharactersWithSpaces(m_ui, m_withSpaces->isChecked());
        // Characters per line is written last, after every flag has been written.
        SetCharactersPerLine(charactersPerLine);
    } catch (const CUserException&) {
        // Already shown; the user may try again or cancel.
        return false;
    }
    return true;
}
