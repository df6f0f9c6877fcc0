#pragma once
#include <QLineEdit>

// An edit box for a decimal number in the user's format, such as a rate. An edit that would
// leave text which is not one whole number (typed, pasted or dropped) is undone at once, with
// the caret and selection as they were; nothing beeps and no message is shown. An empty box is
// allowed and counts as 0.
class CDecimalEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CDecimalEdit(QWidget* parent = nullptr);

    // The value of the last valid text, which is what the box shows.
    double GetValue() const;

private:
    void RememberIfValid(const QString& text);

    QString m_lastValidText;
};
