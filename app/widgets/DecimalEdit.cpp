#include "app/widgets/DecimalEdit.h"

#include <QValidator>

#include "core/NumberFormat.h"

namespace {

// Refuses every text that does not parse whole as a number in the user's format. The line
// edit undoes a refused edit itself and puts the caret and selection back, for keys, paste
// and drops alike.
class CDecimalTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override {
        return IsValidDecimalText(input, LocaleDecimalSeparator()) ? Acceptable : Invalid;
    }
};

}  // namespace

CDecimalEdit::CDecimalEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new CDecimalTextValidator(this));
    connect(this, &QLineEdit::textChanged, this, &CDecimalEdit::RememberIfValid);
}

double CDecimalEdit::GetValue() const { return DecimalTextValue(m_lastValidText, LocaleDecimalSeparator()); }

void CDecimalEdit::RememberIfValid(const QString& text) {
    if (IsValidDecimalText(text, LocaleDecimalSeparator())) m_lastValidText = text;
}
