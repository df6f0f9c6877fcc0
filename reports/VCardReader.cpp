/*
 * Parses the bytes of a vCard file into contacts and problem reports. The data passes from the
 * byte order mark check through PhysicalLines and ContentLines, which unfold lines, then through
 * ReadProperty, which reads the group, name and parameters and decodes quoted-printable text and
 * charsets. Read then tracks the open card, whether that card is damaged, and whether stray text
 * was already reported. Only cards that have both BEGIN:VCARD and END:VCARD and no bad line reach
 * the contacts; each problem carries the file name, a starting line and a translated reason.
 */
#include "reports/VCardReader.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cctype>
#include <optional>

namespace {

struct ContentLine {
    QByteArray text;
    int line = 0;  // where it starts, from 1
};

// Physical lines end in CRLF or LF.
QList<QByteArray> PhysicalLines(const QByteArray& data) {
    // A lone '\r' does not end a line.
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    // A final line break leaves an empty last element, which is dropped; empty lines inside the
    // data are kept.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

qsizetype ColonOutsideQuotes(const QByteArray& text) {
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A quote only toggles the quoted state and has no escape, so a colon inside "…" in a
        // parameter value does not end the head.
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == ':' && !quoted) return i;
    }
    return -1;
}

bool IsQuotedPrintable(const QByteArray& text) {
    const qsizetype colon = ColonOutsideQuotes(text);
    // Only the head before the colon is searched, case-insensitively, so both
    // ENCODING=QUOTED-PRINTABLE and the bare 2.1 form count. A line starting with ':' is never
    // quoted-printable.
    return colon > 0 && text.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Joins folded lines (a line starting with space or tab continues the one before) and the
// soft line breaks of quoted-printable values (a value line ending in '=').
QList<ContentLine> ContentLines(const QByteArray& data) {
    const QList<QByteArray> lines = PhysicalLines(data);
    QList<ContentLine> content;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Continuation lines get no entry of their own, so a problem is reported at the line where
        // the content line starts.
        ContentLine current{lines[i], int(i + 1)};
        while (i + 1 < lines.size()) {
            const QByteArray& next = lines[i + 1];
            // Only the single leading blank or tab of a folded line is removed.
            if (!next.isEmpty() && (next[0] == ' ' || next[0] == '\t')) {
                current.text += next.mid(1);
            } else if (current.text.endsWith('=') && IsQuotedPrintable(current.text)) {
                current.text.chop(1);
                current.text += next;
            } else {
                break;
            }
            ++i;
        }
        content.append(current);
    }
    return content;
}

QList<QByteArray> SplitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == separator && !quoted) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // There is always at least one part, so empty text gives one empty part.
    parts.append(text.mid(start));
    return parts;
}

VCardParameter ReadParameter(const QByteArray& text) {
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) {
        // 2.1 writes bare values: ;WORK;VOICE or ;QUOTED-PRINTABLE.
        const QString value = QString::fromUtf8(text).trimmed();
        static const QStringList kEncodings = {QStringLiteral("QUOTED-PRINTABLE"), QStringLiteral("BASE64"),
                                               QStringLiteral("8BIT"), QStringLiteral("7BIT")};
        const bool encoding = kEncodings.contains(value, Qt::CaseInsensitive);
        // For example ";WORK" becomes TYPE=WORK and ";quoted-printable" becomes
        // ENCODING=quoted-printable; the value keeps its case.
        return {encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), value};
    }
    QString value = QString::fromUtf8(text.mid(equals + 1)).trimmed();
    // Every quote in the value is removed, not only the enclosing ones.
    value.remove(QLatin1Char('"'));
    return {QString::fromUtf8(text.left(equals)).trimmed().toUpper(), value};
}

QByteArray DecodeQuotedPrintable(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escape =
            text[i] == '=' && i + 2 < text.size() && isxdigit(uchar(text[i + 1])) && isxdigit(uchar(text[i + 2]));
        if (escape) {
            bytes.append(char(text.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

// CHARSET names the bytes' encoding (2.1); without it they are UTF-8, or Latin-1 when they
// are not valid UTF-8, as older exporters wrote their local code page without saying so.
QString DecodeText(const QByteArray& bytes, const QString& charset) {
    if (!charset.isEmpty()) {
        // An unknown charset name gives an invalid decoder, and the value falls back to UTF-8 or
        // Latin-1.
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Latin-1 maps every byte to a character, so this fallback cannot fail.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Line breaks decoded from quoted-printable become the \n escape that 3.0 and 4.0 use.
QString EscapeLineBreaks(QString text) {
    // CRLF is replaced first, so that it becomes one \n escape and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

std::optional<VCardProperty> ReadProperty(const QByteArray& text) {
    const qsizetype colon = ColonOutsideQuotes(text);
    // A line without a colon outside quotes, or one that starts with a colon, is not a property.
    if (colon <= 0) return std::nullopt;
    QList<QByteArray> head = SplitOutsideQuotes(text.left(colon), ';');
    VCardProperty property;
    // takeFirst always has an element, because SplitOutsideQuotes returns at least one part.
    QString name = QString::fromUtf8(head.takeFirst()).trimmed();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // The name is split at its first dot: "item1.ADR" gives group "item1" and name "ADR"; the
    // group keeps its case.
    if (dot >= 0) {
        property.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    if (name.isEmpty()) return std::nullopt;
    property.name = name.toUpper();
    for (const QByteArray& parameter : head) {
        // Empty parameters, as in ";;", are skipped.
        if (!parameter.trimmed().isEmpty()) property.parameters.append(ReadParameter(parameter));
    }
    QByteArray bytes = text.mid(colon + 1);
    const bool quotedPrintable =
        property.Parameter(u"ENCODING").compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0;
    // Quoted-printable bytes are decoded before the charset is applied, because the charset
    // describes the decoded bytes.
    if (quotedPrintable) bytes = DecodeQuotedPrintable(bytes);
    property.value = DecodeText(bytes, property.Parameter(u"CHARSET"));
    if (quotedPrintable) property.value = EscapeLineBreaks(property.value);
    return property;
}

// The reasons are marked with QT_TRANSLATE_NOOP under this same context, so that they can be found
// for translation and looked up here.
QString Reason(const char* text) { return QCoreApplication::translate("CVCardReader", text); }

}  // namespace

VCardReadResult CVCardReader::Read(const QByteArray& data, const QString& fileName) {
    VCardReadResult result;
    std::optional<CVCardContact> card;
    int cardLine = 0;
    bool damaged = false;
    bool strayReported = false;
    auto report = [&](int line, const char* reason) { result.problems.append({fileName, line, Reason(reason)}); };

    // Files saved on Windows may start with a UTF-8 byte order mark.
    const QByteArray text = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    for (const ContentLine& line : ContentLines(text)) {
        // Blank lines skip everything below, including the reset of strayReported, so they neither
        // end a stretch of stray text nor start one.
        if (line.text.trimmed().isEmpty()) continue;
        const std::optional<VCardProperty> property = ReadProperty(line.text);
        // BEGIN and END count only with the value VCARD in any case; a BEGIN:VCALENDAR line is
        // handled like any other line.
        const bool begin = property && property->name == QLatin1String("BEGIN") &&
                           property->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
        const bool end = property && property->name == QLatin1String("END") &&
                         property->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
        if (begin) {
            // A BEGIN inside an open card drops that card and reports it at its BEGIN line, unless
            // it was already reported as damaged.
            if (card && !damaged)
                report(cardLine, QT_TRANSLATE_NOOP("CVCardReader", "card has no END:VCARD; left out"));
            card.emplace();
            cardLine = line.line;
            damaged = false;
        } else if (end) {
            if (!card) {
                report(line.line, QT_TRANSLATE_NOOP("CVCardReader", "END:VCARD without BEGIN:VCARD"));
            } else if (!damaged) {
                result.contacts.append(std::move(*card));
            }
            // The card is closed whether or not it was kept, so its lines after a damage are read
            // but never published.
            card.reset();
        } else if (!card) {
            // One problem for a stretch of stray lines, so that a file that is no card file
            // does not give one for every line.
            if (!strayReported) report(line.line, QT_TRANSLATE_NOOP("CVCardReader", "text outside a card"));
            // The continue skips the reset below, so only a card line or a BEGIN/END line starts a
            // new stretch of stray text.
            strayReported = true;
            continue;
        } else if (!property) {
            // Only the first bad line of a card is reported; the rest of the card is still read
            // until its END so that the card's boundary is kept.
            if (!damaged) report(line.line, QT_TRANSLATE_NOOP("CVCardReader", "not a property line; card left out"));
            damaged = true;
        } else if (property->name != QLatin1String("VERSION")) {
            // VERSION is left out: a card is always written back in the version we write.
            card->AddProperty(*property);
        }
        // Any line handled inside a card, and any BEGIN or END line, ends a stretch of stray text.
        strayReported = false;
    }
    // Data that ends inside an open, undamaged card reports it at its BEGIN line and leaves it
    // out.
    if (card && !damaged) report(cardLine, QT_TRANSLATE_NOOP("CVCardReader", "card has no END:VCARD; left out"));
    return result;
}
