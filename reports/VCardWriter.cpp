#include "reports/VCardWriter.h"

namespace {

constexpr qsizetype kLineOctets = 75;

QByteArray ParameterText(const VCardParameter& parameter) {
    QByteArray value = parameter.value.toUtf8();
    // 3.0 quotes values holding the separators of the line; a comma separates TYPE values.
    const bool list = parameter.name == QLatin1String("TYPE");
    if (value.contains(':') || value.contains(';') || (!list && value.contains(','))) value = '"' + value + '"';
    return parameter.name.toUtf8() + '=' + value;
}

QByteArray PropertyLine(const VCardProperty& property) {
    QByteArray line;
    if (!property.group.isEmpty()) line += property.group.toUtf8() + '.';
    line += property.name.toUtf8();
    for (const VCardParameter& parameter : property.parameters) {
        if (parameter.name == QLatin1String("CHARSET")) continue;  // we write UTF-8
        if (parameter.name == QLatin1String("ENCODING")) {
            // Values were decoded from quoted-printable on reading; 3.0 names base64 "b".
            if (parameter.value.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0) continue;
            if (parameter.value.compare(QLatin1String("BASE64"), Qt::CaseInsensitive) == 0) {
                line += ";ENCODING=b";
                continue;
            }
        }
        line += ';' + ParameterText(parameter);
    }
    return line + ':' + property.value.toUtf8();
}

// Folds after at most 75 octets without cutting a UTF-8 sequence.
void AppendFolded(QByteArray& out, const QByteArray& line) {
    qsizetype start = 0;
    qsizetype limit = kLineOctets;
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
        while (cut > start + 1 && (uchar(line[cut]) & 0xC0) == 0x80) --cut;
        out += line.mid(start, cut - start) + "\r\n ";
        start = cut;
        limit = kLineOctets - 1;  // the leading space counts
    }
    out += line.mid(start) + "\r\n";
}

}  // namespace

QByteArray CVCardWriter::Write(const QList<CVCardContact>& contacts) {
    QByteArray out;
    for (const CVCardContact& contact : contacts) {
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        for (const VCardProperty& property : contact.Properties()) AppendFolded(out, PropertyLine(property));
        out += "END:VCARD\r\n";
    }
    return out;
}
