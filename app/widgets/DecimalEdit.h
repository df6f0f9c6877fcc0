#pragma once
#include <QLineEdit>
#include <QPalette>
#include <optional>

struct DecimalReading;

// An edit box for a decimal number in the user's format, such as a rate. An edit that would
// leave a character no number has (typed, pasted or dropped) is undone at once, with the caret
// and selection as they were. Text that is not one clear number - a lone sign, a separator that
// may mean thousands or decimals, too many decimals - stays so that the user can finish or
// mend it, and the box is marked and says why: a value never changes silently. An empty box
// counts as 0.
class CDecimalEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CDecimalEdit(int maxDecimals, QWidget* parent = nullptr);

    // The number the box shows; nothing while its text is not one clear number.
    std::optional<double> GetValue() const;
    // Why the text is not a number, in a few words; empty while it is one.
    QString GetProblem() const;

private:
    DecimalReading Read() const;
    void ShowProblem();

    int m_maxDecimals;
    QPalette m_normalPalette;
};
