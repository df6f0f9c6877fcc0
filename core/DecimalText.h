#pragma once
#include <QLocale>
#include <QString>

// What a number typed by the user says. Either "." or "," may separate the decimals when only
// one reading is possible; the locale's group separator may group thousands in its places.
enum class DecimalTextStatus {
    Number,           // one clear number (an empty text is 0)
    NotANumber,       // a character no number has, or a sign after the start
    Incomplete,       // no digit yet: a lone sign or separator
    Ambiguous,        // one "." or "," before three digits: thousands or decimals
    TooManyDecimals,  // more decimals than allowed
    Misplaced,        // separators that fit neither reading
    TooLarge,         // beyond the range of a double
};

struct DecimalReading {
    DecimalTextStatus status = DecimalTextStatus::Number;
    double value = 0;         // a Number; when Ambiguous, the value with decimals
    double groupedValue = 0;  // when Ambiguous, the value with thousands
};

DecimalReading ReadDecimalText(const QString& text, const QLocale& locale, int maxDecimals);
