/*
 * Builds the costs dialog from three rows, one each for words, characters and lines. Each row
 * holds a decimal rate box and a label with the cost of its total at that rate, recomputed on each
 * change to the box. Every row's RateEdited re-runs the dialog's OK check, which disables OK while
 * any box has no clear number. The constructor loads the stored rates into the rows and aligns
 * their captions. accept stores all three rates only when every row parses.
 */
#include "app/dialogs/CostsDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/DecimalEdit.h"
#include "core/NumberFormat.h"
#include "core/Strings.h"

namespace {

// The name becomes the stem of the row's object names, for example wordRate and wordCost. The unit
// tells CostOf how the total is counted.
const CCostRow::Unit kWords{RateUnit::Words, QT_TR_NOOP("Words"), QT_TR_NOOP("Rate / 1000 words"), IDS_WORDS_COST,
                            "word"};
const CCostRow::Unit kCharacters{RateUnit::Characters, QT_TR_NOOP("Characters"), QT_TR_NOOP("Rate / 1000 characters"),
                                 IDS_CHARACTERS_COST, "character"};
const CCostRow::Unit kLines{RateUnit::Lines, QT_TR_NOOP("Lines"), QT_TR_NOOP("Rate / line"), IDS_LINES_COST, "line"};

}  // namespace

CCostRow::CCostRow(const Unit& unit, uint64_t total, double rate, QWidget* parent)
    : QGroupBox(tr(unit.title), parent), m_unit(unit), m_total(total) {
    const QString name = QLatin1String(unit.name);
    m_caption = new QLabel(tr(unit.rateCaption), this);
    m_rate = new CDecimalEdit(kRateDecimals, this);
    m_rate->setObjectName(name + QLatin1String("Rate"));
    // Caps the rate box at the width of thirteen digits.
    m_rate->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    m_caption->setBuddy(m_rate);
    m_cost = new QLabel(this);
    m_cost->setObjectName(name + QLatin1String("Cost"));
    m_cost->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Reserves room for a long cost text, so the label's width does not change with most costs.
    m_cost->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("0,000,000,000 characters costs 0,000,000.00")));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_rate);
    layout->addWidget(m_cost, 1);

    // Connected before the initial setText, so that setText runs ShowCost and the cost label is
    // filled from the start.
    connect(m_rate, &QLineEdit::textChanged, this, &CCostRow::ShowCost);
    // The box shows every decimal that is stored, and at least two as money has.
    m_rate->setText(FormatDecimal(rate, 2, kRateDecimals));
}

std::optional<double> CCostRow::Rate() const { return m_rate->GetValue(); }

void CCostRow::FocusRate() { m_rate->setFocus(); }

int CCostRow::CaptionWidth() const { return m_caption->sizeHint().width(); }

void CCostRow::SetCaptionWidth(int width) { m_caption->setMinimumWidth(width); }

void CCostRow::ShowCost() {
    const std::optional<double> rate = Rate();
    if (rate) {
        // Shows the cost only for a parsed rate. Otherwise the label carries the box's own
        // explanation of why the text is refused.
        const double cost = CostOf(m_total, *rate, m_unit.unit);
        const std::string text =
            FormatString(m_unit.costTextId, FormatCount(m_total).toStdString(), FormatMoney(cost, true).toStdString());
        m_cost->setText(QString::fromStdString(text));
    } else {
        m_cost->setText(m_rate->GetProblem());
    }
    // Emitted on every change, parsed or not, so the dialog can re-check OK.
    emit RateEdited();
}

CCostsDlg::CCostsDlg(uint64_t words, uint64_t characters, uint64_t lines, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    // An empty caption falls back to the default title.
    setWindowTitle(caption.isEmpty() ? tr("Calculate costs") : caption);
    Rates stored;
    LoadRates(stored);
    m_words = new CCostRow(kWords, words, stored.wordRate, this);
    m_characters = new CCostRow(kCharacters, characters, stored.characterRate, this);
    m_lines = new CCostRow(kLines, lines, stored.lineRate, this);
    // Runs once all three rows exist, because it compares their captions.
    AlignRateBoxes();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCostsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCostsDlg::reject);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // Connected after the rows are built, so their first RateEdited from construction is not
    // received. The EnableOk call that follows sets the first state instead.
    for (CCostRow* row : {m_words, m_characters, m_lines})
        connect(row, &CCostRow::RateEdited, this, &CCostsDlg::EnableOk);
    EnableOk();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_words);
    layout->addWidget(m_characters);
    layout->addWidget(m_lines);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCostsDlg::AlignRateBoxes() {
    // The widest caption's hint becomes every caption's minimum width, so the three rate boxes
    // start at the same x.
    const int width = std::max({m_words->CaptionWidth(), m_characters->CaptionWidth(), m_lines->CaptionWidth()});
    for (CCostRow* row : {m_words, m_characters, m_lines}) row->SetCaptionWidth(width);
}

CCostRow* CCostsDlg::FirstUnclearRow() const {
    for (CCostRow* row : {m_words, m_characters, m_lines})
        if (!row->Rate()) return row;
    return nullptr;
}

void CCostsDlg::EnableOk() { m_ok->setEnabled(!FirstUnclearRow()); }

void CCostsDlg::accept() {
    // The row shows why its rate is refused; a rate is never stored as something else.
    if (CCostRow* unclear = FirstUnclearRow()) {
        // Focus goes to the refused box and the dialog stays open.
        unclear->FocusRate();
        return;
    }
    Rates rates;
    // Each Rate() holds a value here, since FirstUnclearRow found no row without one.
    rates.wordRate = *m_words->Rate();
    rates.characterRate = *m_characters->Rate();
    rates.lineRate = *m_lines->Rate();
    // Rates are stored only on this path; Cancel stores nothing.
    SaveRates(rates);
    QDialog::accept();
}
