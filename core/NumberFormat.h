#pragma once
#include <QLocale>
#include <QString>
#include <cstdint>

// Counts and money in the user's number format. The locale is the system's unless a test
// or the command line sets another.
void SetNumberLocale(const QLocale& locale);
const QLocale& NumberLocale();
QString LocaleDecimalSeparator();

// A whole number with the locale's digit grouping, no decimals.
QString FormatCount(int32_t value);
// Two decimals; grouped applies the locale's grouping, otherwise only its decimal separator.
QString FormatMoney(double amount, bool grouped);
// A number typed in the user's format; text after the number is ignored, no number gives 0.
double ParseDecimal(const QString& text);
// C-locale string-to-double: leading blanks skipped, stops at the first unusable character.
double CLocaleStrtod(const std::string& text, size_t* consumed = nullptr, bool* rangeError = nullptr);

// The rule of the decimal edit box: the whole text must be one number in the user's format
// (an empty text is allowed); a full stop in a locale whose separator is not a full stop is
// refused.
bool IsValidDecimalText(const QString& text, const QString& separator);
// The value of a text that passed the rule.
double DecimalTextValue(const QString& text, const QString& separator);
