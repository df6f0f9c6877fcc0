#include "core/NumberFormat.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QLocale>& LocaleOverride() {
    static std::optional<QLocale> locale;
    return locale;
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// "%.Nf" as in the C locale. snprintf would write the decimal comma of a German LC_NUMERIC,
// which the parsers of the stored values and of FormatMoney stop at.
std::string Fixed(double value, int decimals) {
    char buffer[400];  // the largest double has 309 digits; decimals stay at 60 or fewer
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

// "%.2f", except that an amount exactly halfway between two cents rounds away from zero
// (0.125 gives 0.13), as amounts are rounded on a bill; the C library would round it to even.
std::string TwoDecimals(double amount) {
    const std::string digits = Fixed(amount, 60);
    const auto dot = digits.find('.');
    const bool halfway = dot != std::string::npos && digits.size() > dot + 3 && digits[dot + 3] == '5' &&
                         digits.find_first_not_of('0', dot + 4) == std::string::npos;
    if (halfway) amount += amount >= 0 ? 0.001 : -0.001;
    return Fixed(amount, 2);
}

QString WithLocaleSeparator(const std::string& text) {
    QString result = QString::fromStdString(text);
    const qsizetype dot = result.indexOf(QLatin1Char('.'));
    if (dot >= 0) result.replace(dot, 1, LocaleDecimalSeparator());
    return result;
}

}  // namespace

void SetNumberLocale(const QLocale& locale) { LocaleOverride() = locale; }

const QLocale& NumberLocale() {
    static const QLocale system = QLocale::system();
    return LocaleOverride() ? *LocaleOverride() : system;
}

QString LocaleDecimalSeparator() {
    const QString separator = NumberLocale().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString FormatCount(uint64_t value) { return NumberLocale().toString(static_cast<qulonglong>(value)); }

QString FormatMoney(double amount, bool grouped) {
    const std::string text = TwoDecimals(amount);
    if (!grouped) return WithLocaleSeparator(text);
    // The amount is rounded already; Qt only adds the grouping and the separator.
    return NumberLocale().toString(CLocaleStrtod(text), 'f', 2);
}

QString FormatDecimal(double value, int minDecimals, int maxDecimals) {
    std::string text = Fixed(value, maxDecimals);
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        size_t end = text.size();
        while (end > dot + 1 + static_cast<size_t>(minDecimals) && text[end - 1] == '0') --end;
        if (end == dot + 1) end = dot;
        text.resize(end);
    }
    return WithLocaleSeparator(text);
}

std::string FormatCLocale(double value, int decimals) { return Fixed(value, decimals); }

double CLocaleStrtod(const std::string& text, size_t* consumed, bool* rangeError) {
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, CLocale());
    if (consumed) *consumed = static_cast<size_t>(end - text.c_str());
    if (rangeError) *rangeError = errno == ERANGE;
    return value;
}
