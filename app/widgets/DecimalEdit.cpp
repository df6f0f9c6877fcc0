#include "app/widgets/DecimalEdit.h"

#include <QValidator>

#include "core/DecimalText.h"
#include "core/NumberFormat.h"

namespace {

// Refuses only characters that no number has; the line edit then undoes the edit itself and
// puts the caret and selection back, for keys, paste and drops alike. Every other text is
// kept, at worst as unfinished, so that typing "1,234.50" can pass through "1,234".
class CDecimalTextValidator : public QValidator {
public:
    CDecimalTextValidator(int maxDecimals, QObject* parent) : QValidator(parent), m_maxDecimals(maxDecimals) {}

    State validate(QString& input, int& /*pos*/) const override {
        switch (ReadDecimalText(input, NumberLocale(), m_maxDecimals).status) {
            case DecimalTextStatus::Number:
                return Acceptable;
            case DecimalTextStatus::NotANumber:
                return Invalid;
            default:
                return Intermediate;
        }
    }

private:
    int m_maxDecimals;
};

}  // namespace

CDecimalEdit::CDecimalEdit(int maxDecimals, QWidget* parent)
    : QLineEdit(parent), m_maxDecimals(maxDecimals), m_normalPalette(palette()) {
    setValidator(new CDecimalTextValidator(maxDecimals, this));
    connect(this, &QLineEdit::textChanged, this, &CDecimalEdit::ShowProblem);
}

DecimalReading CDecimalEdit::Read() const { return ReadDecimalText(text(), NumberLocale(), m_maxDecimals); }

std::optional<double> CDecimalEdit::GetValue() const {
    const DecimalReading reading = Read();
    if (reading.status != DecimalTextStatus::Number) return std::nullopt;
    return reading.value;
}

QString CDecimalEdit::GetProblem() const {
    const DecimalReading reading = Read();
    switch (reading.status) {
        case DecimalTextStatus::Number:
            return {};
        case DecimalTextStatus::Incomplete:
            return tr("Type a number");
        case DecimalTextStatus::Ambiguous:
            // Both readings as the user would type them without doubt.
            return tr("Unclear: %1 or %2?")
                .arg(FormatDecimal(reading.groupedValue, 0, m_maxDecimals),
                     FormatDecimal(reading.value, 0, m_maxDecimals));
        case DecimalTextStatus::TooManyDecimals:
            return tr("At most %n decimals", nullptr, m_maxDecimals);
        case DecimalTextStatus::Misplaced:
            return tr("Check the separators");
        case DecimalTextStatus::TooLarge:
            return tr("Too large");
        case DecimalTextStatus::NotANumber:
            break;
    }
    return tr("Not a number");
}

void CDecimalEdit::ShowProblem() {
    const QString problem = GetProblem();
    setToolTip(problem);
    if (problem.isEmpty()) {
        setPalette(m_normalPalette);
        return;
    }
    QPalette marked = m_normalPalette;
    marked.setColor(QPalette::Base, QColor(255, 214, 214));
    marked.setColor(QPalette::Text, Qt::black);
    setPalette(marked);
}
