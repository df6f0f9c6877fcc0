#include "core/DecimalText.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

bool IsSpace(QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

QChar SingleChar(const QString& text, QChar fallback) { return text.size() == 1 ? text[0] : fallback; }

// A separator in the text and the number of digits before it.
struct Mark {
    enum Kind { Decimal, Group, Foreign } kind;
    bool pointOrComma;  // could separate decimals in some locale
    size_t digitsBefore;
};

// Thousands grouping: one to three digits, then groups of three up to the end.
bool GroupsInPlace(const std::vector<Mark>& marks, size_t begin, size_t end, size_t digits) {
    if (begin == end) return true;
    size_t expected = marks[begin].digitsBefore;
    if (expected < 1 || expected > 3) return false;
    for (size_t i = begin; i < end; ++i, expected += 3) {
        if (marks[i].kind != Mark::Group || marks[i].digitsBefore != expected) return false;
    }
    return digits == expected;
}

DecimalReading Value(bool negative, const std::string& digits, size_t decimals) {
    std::string text = negative ? "-" : "";
    const size_t whole = digits.size() - decimals;
    text += whole ? digits.substr(0, whole) : "0";
    if (decimals) text += "." + digits.substr(whole);
    DecimalReading reading;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reading.value);
    if (result.ec != std::errc()) reading.status = DecimalTextStatus::TooLarge;
    return reading;
}

DecimalReading Status(DecimalTextStatus status) { return {status, 0, 0}; }

}  // namespace

DecimalReading ReadDecimalText(const QString& text, const QLocale& locale, int maxDecimals) {
    const QChar decimal = SingleChar(locale.decimalPoint(), u'.');
    const QChar group = SingleChar(locale.groupSeparator(), QChar());
    const auto allowed = static_cast<size_t>(maxDecimals);

    bool negative = false;
    std::string digits;
    std::vector<Mark> marks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pointOrComma = c == u'.' || c == u',';
        if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c.unicode());
        } else if (i == 0 && (c == u'-' || c == u'+')) {
            negative = c == u'-';
        } else if (c == decimal) {
            marks.push_back({Mark::Decimal, pointOrComma, digits.size()});
        } else if (c == group || (IsSpace(c) && IsSpace(group))) {
            marks.push_back({Mark::Group, pointOrComma, digits.size()});
        } else if (pointOrComma) {
            marks.push_back({Mark::Foreign, true, digits.size()});
        } else {
            return Status(DecimalTextStatus::NotANumber);
        }
    }
    if (digits.empty()) {
        if (text.isEmpty()) return {};
        return Status(marks.size() > 1 ? DecimalTextStatus::Misplaced : DecimalTextStatus::Incomplete);
    }

    // The locale's own decimal separator: groups may come before it, nothing after it.
    for (size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].kind != Mark::Decimal) continue;
        if (i + 1 != marks.size() || !GroupsInPlace(marks, 0, i, marks[i].digitsBefore))
            return Status(DecimalTextStatus::Misplaced);
        const size_t decimals = digits.size() - marks[i].digitsBefore;
        if (decimals > allowed) return Status(DecimalTextStatus::TooManyDecimals);
        return Value(negative, digits, decimals);
    }

    // One "." or ",": decimals when at most the allowed number follow, thousands when three
    // follow one to three digits; a number that could be read both ways is refused.
    if (marks.size() == 1 && marks[0].pointOrComma) {
        const size_t before = marks[0].digitsBefore, after = digits.size() - before;
        const bool asDecimals = after <= allowed;
        const bool asThousands = before >= 1 && before <= 3 && after == 3;
        if (asDecimals && asThousands) {
            DecimalReading reading = Value(negative, digits, after);
            reading.status = DecimalTextStatus::Ambiguous;
            reading.groupedValue = Value(negative, digits, 0).value;
            return reading;
        }
        if (asDecimals) return Value(negative, digits, after);
        if (asThousands && marks[0].kind == Mark::Group) return Value(negative, digits, 0);
        return Status(after > allowed ? DecimalTextStatus::TooManyDecimals : DecimalTextStatus::Misplaced);
    }

    if (!GroupsInPlace(marks, 0, marks.size(), digits.size())) return Status(DecimalTextStatus::Misplaced);
    return Value(negative, digits, 0);
}
