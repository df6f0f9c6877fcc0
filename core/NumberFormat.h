#pragma once
#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>

// Counts and money in the user's number format. The locale is the system's unless a test
// or the command line sets another. Nothing here depends on the C library's LC_NUMERIC,
// which the desktop sets from the user's environment.
void SetNumberLocale(const QLocale& locale);
const QLocale& NumberLocale();
QString LocaleDecimalSeparator();

// A whole number with the locale's digit grouping, no decimals.
QString FormatCount(uint64_t value);
// Two decimals; grouped applies the locale's grouping, otherwise only its decimal separator.
QString FormatMoney(double amount, bool grouped);
// At least minDecimals and at most maxDecimals decimals (further trailing zeros dropped), the
// locale's decimal separator and no grouping: a rate as its box shows it.
QString FormatDecimal(double value, int minDecimals, int maxDecimals);
// printf's "%.<decimals>f" in the C locale, for values stored in the settings.
std::string FormatCLocale(double value, int decimals);
// C-locale string-to-double: leading blanks skipped, stops at the first unusable character.
double CLocaleStrtod(const std::string& text, size_t* consumed = nullptr, bool* rangeError = nullptr);
