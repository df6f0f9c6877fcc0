#include "core/NumberFormat.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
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

// "%.2f", except that an amount exactly halfway between two cents rounds away from zero
// (0.125 gives 0.13), as amounts are rounded on a bill; the C library would round it to even.
std::string TwoDecimals(double amount) {
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.60f", amount);
    const std::string digits(exact);
    const auto dot = digits.find('.');
    const bool halfway = dot != std::string::npos && digits.size() > dot + 3 && digits[dot + 3] == '5' &&
                         digits.find_first_not_of('0', dot + 4) == std::string::npos;
    if (halfway) amount += amount >= 0 ? 0.001 : -0.001;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    return buffer;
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

QString FormatCount(int32_t value) { return NumberLocale().toString(static_cast<qlonglong>(value)); }

QString FormatMoney(double amount, bool grouped) {
    const std::string text = TwoDecimals(amount);
    if (grouped) {
        const double rounded = CLocaleStrtod(text);
        return NumberLocale().toString(rounded, 'f', 2);
    }
    QString result = QString::fromStdString(text);
    const QString separator = LocaleDecimalSeparator();
    if (separator != QLatin1String(".")) {
        const qsizetype dot = result.indexOf(QLatin1Char('.'));
        if (dot >= 0) result.replace(dot, 1, separator);
    }
    return result;
}

double CLocaleStrtod(const std::string& text, size_t* consumed, bool* rangeError) {
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, CLocale());
    if (consumed) *consumed = static_cast<size_t>(end - text.c_str());
    if (rangeError) *rangeError = errno == ERANGE;
    return value;
}

double ParseDecimal(const QString& text) {
    QString copy = text;
    const QString separator = LocaleDecimalSeparator();
    if (separator != QLatin1String(".")) copy.replace(separator, QLatin1String("."));
    return CLocaleStrtod(copy.toStdString());
}

bool IsValidDecimalText(const QString& text, const QString& separator) {
    QString copy = text;
    if (separator != QLatin1String(".")) {
        copy.replace(QLatin1Char('.'), QLatin1String("invalid"));
        copy.replace(separator, QLatin1String("."));
    }
    const std::string bytes = copy.toStdString();
    size_t consumed = 0;
    bool rangeError = false;
    CLocaleStrtod(bytes, &consumed, &rangeError);
    return consumed == bytes.size() && !rangeError;
}

double DecimalTextValue(const QString& text, const QString& separator) {
    QString copy = text;
    if (separator != QLatin1String(".")) copy.replace(separator, QLatin1String("."));
    return CLocaleStrtod(copy.toStdString());
}
