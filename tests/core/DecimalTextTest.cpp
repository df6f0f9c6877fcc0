/*
 * Tests reading a decimal number typed in a given locale, with a limit on decimals. The text is
 * taken only when one reading is possible; otherwise a status says why, and an ambiguous text
 * reports both readings. The cases cover English, German and French, whose decimal and group
 * separators differ.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DecimalText.h"

namespace {

using S = DecimalTextStatus;

// groupedValue is the reading that takes the separator as thousands, and it is checked only for
// ambiguous texts; maxDecimals defaults to 4.
struct ReadingCase {
    QLocale::Language language;
    const char* text;
    S status;
    double value = 0;
    double groupedValue = 0;
    int maxDecimals = 4;
};

// While four decimals are allowed, three digits after a single separator fit both a group and
// decimals. So English 1,234 reads as 1.234 or 1234 and is refused. With only two allowed, the
// group reading is all that is left.
const ReadingCase kCases[] = {
    // The locale's own format.
    {QLocale::English, "12.5", S::Number, 12.5},
    {QLocale::German, "12,5", S::Number, 12.5},
    {QLocale::French, "12,5", S::Number, 12.5},
    {QLocale::English, "", S::Number, 0},
    {QLocale::English, "-2", S::Number, -2},
    {QLocale::English, "12.", S::Number, 12},
    {QLocale::German, ",5", S::Number, 0.5},
    // The other decimal separator, when nothing else can be meant.
    {QLocale::English, "12,50", S::Number, 12.5},
    {QLocale::English, "1,2345", S::Number, 1.2345},
    {QLocale::German, "1.5", S::Number, 1.5},
    {QLocale::German, "0.5", S::Number, 0.5},
    {QLocale::French, "12.5", S::Number, 12.5},
    {QLocale::German, "1234.567", S::Number, 1234.567},  // five digits cannot be a group
    // Thousands or decimals: refused.
    {QLocale::English, "1,234", S::Ambiguous, 1.234, 1234},
    {QLocale::German, "1.234", S::Ambiguous, 1.234, 1234},
    {QLocale::French, "1.234", S::Ambiguous, 1.234, 1234},
    {QLocale::English, "-1,234", S::Ambiguous, -1.234, -1234},
    // With two decimals allowed three digits are thousands, or too many decimals.
    {QLocale::English, "1,234", S::Number, 1234, 0, 2},
    {QLocale::English, "1.234", S::TooManyDecimals, 0, 0, 2},
    {QLocale::French, "1.234", S::TooManyDecimals, 0, 0, 2},
    // Grouping in its places.
    {QLocale::English, "1,234.50", S::Number, 1234.5},
    {QLocale::English, "1,234,567", S::Number, 1234567},
    {QLocale::German, "1.234,50", S::Number, 1234.5},
    {QLocale::German, "12.345.678", S::Number, 12345678},
    {QLocale::French, "1\u202F234,5", S::Number, 1234.5},
    {QLocale::French, "1 234,5", S::Number, 1234.5},
    {QLocale::English, "12,34.5", S::Misplaced},
    {QLocale::English, "1234,567.5", S::Misplaced},
    {QLocale::German, "1.23,5", S::Misplaced},
    {QLocale::French, "1.234,5", S::Misplaced},  // a point does not group in French
    {QLocale::French, "12 ", S::Misplaced},
    // Two different separators without the locale's decimal one, or two decimal ones.
    {QLocale::English, "1.234,5", S::Misplaced},
    {QLocale::English, "1.2.3", S::Misplaced},
    {QLocale::German, "1,2,3", S::Misplaced},
    {QLocale::English, "1.5,", S::Misplaced},
    // Too many decimals.
    {QLocale::English, "1.23456", S::TooManyDecimals},
    {QLocale::English, "12,34567", S::TooManyDecimals},
    {QLocale::German, "1.234,56789", S::TooManyDecimals},
    // No number yet, or never one.
    {QLocale::English, "-", S::Incomplete},
    {QLocale::German, ",", S::Incomplete},
    {QLocale::English, "1e5", S::NotANumber},
    {QLocale::English, " 7", S::NotANumber},
    {QLocale::English, "7-", S::NotANumber},
    {QLocale::English, "x9", S::NotANumber},
};

TEST(DecimalTextTest, ReadsOnlyWhatHasOneMeaning) {
    for (const auto& c : kCases) {
        const QLocale locale(c.language);
        // The language and the text are printed with any failure of this case.
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString() + " \"" + c.text + "\"");
        const DecimalReading reading = ReadDecimalText(QString::fromUtf8(c.text), locale, c.maxDecimals);
        EXPECT_EQ(reading.status, c.status);
        // value is checked only when a number or an ambiguous text was read, and groupedValue only
        // for an ambiguous one.
        if (c.status == S::Number || c.status == S::Ambiguous) {
            EXPECT_DOUBLE_EQ(reading.value, c.value);
        }
        if (c.status == S::Ambiguous) {
            EXPECT_DOUBLE_EQ(reading.groupedValue, c.groupedValue);
        }
    }
}

TEST(DecimalTextTest, NumbersBeyondADoubleAreRefused) {
    const QLocale english(QLocale::English);
    // 400 nines exceed the largest double, about 1.8e308, while 300 nines stay below it.
    EXPECT_EQ(ReadDecimalText(QString(400, u'9'), english, 4).status, S::TooLarge);
    EXPECT_EQ(ReadDecimalText(QString(300, u'9'), english, 4).status, S::Number);
}

}  // namespace
