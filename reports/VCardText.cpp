/*
 * Converts between vCard value escapes and plain text, in both directions. VCardSplit and
 * VCardJoin build on VCardUnescape and VCardEscape, so a list joined with one separator splits
 * back into the same parts.
 */
#include "reports/VCardText.h"

QString VCardUnescape(QStringView value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A lone backslash at the end has nothing to escape and is kept. Any other backslash is
        // dropped and the next character is taken literally, except n or N, which become a
        // newline: "a\,b" gives "a,b".
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text.append(c);
            continue;
        }
        const QChar next = value[++i];
        text.append(next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next);
    }
    return text;
}

QString VCardEscape(QStringView text) {
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                value.append(QLatin1String("\\\\"));
                break;
            case ',':
                value.append(QLatin1String("\\,"));
                break;
            case ';':
                value.append(QLatin1String("\\;"));
                break;
            case '\n':
                value.append(QLatin1String("\\n"));
                break;
            // Carriage returns are dropped, so "x\r\ny" is written as "x\ny".
            case '\r':
                break;
            default:
                value.append(c);
        }
    }
    return value;
}

QStringList VCardSplit(QStringView value, QChar separator) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\')) {
            // Skips the escaped character, so "\;" is not taken for a separator. The escape stays
            // in the part until VCardUnescape resolves it.
            ++i;
        } else if (value[i] == separator) {
            parts.append(VCardUnescape(value.mid(start, i - start)));
            start = i + 1;
        }
    }
    // The last part is always added, so an empty value gives one empty part and "a;;b" gives
    // three.
    parts.append(VCardUnescape(value.mid(start)));
    return parts;
}

QString VCardJoin(const QStringList& parts, QChar separator) {
    QStringList escaped;
    for (const QString& part : parts) escaped.append(VCardEscape(part));
    return escaped.join(separator);
}
