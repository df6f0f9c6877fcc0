#include "engine/xlsx/RichText.h"

#include "engine/xml/XmlReading.h"

namespace engine::xlsx {

namespace {

QString ReadTextElement(xml::XmlStreamReader& reader) { return DecodeCharacterEscapes(reader.readElementText()); }

bool IsHexDigit(QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); }

}  // namespace

QString ReadRichText(xml::XmlStreamReader& reader) {
    QString text;
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"t")) {
            text += ReadTextElement(reader);
        } else if (xml::Is(reader, u"r")) {
            while (xml::NextChild(reader)) {
                if (xml::Is(reader, u"t")) {
                    text += ReadTextElement(reader);
                } else {
                    reader.skipCurrentElement();
                }
            }
        } else {
            reader.skipCurrentElement();  // rPh (phonetic guide), phoneticPr
        }
    }
    return text;
}

QString DecodeCharacterEscapes(const QString& text) {
    constexpr qsizetype kEscapeLength = 7;  // _xHHHH_
    // Looking for one character is several times faster than for two, and most texts have neither.
    if (!text.contains(u'_')) {
        return text;
    }
    qsizetype pos = text.indexOf(u"_x");
    if (pos < 0) {
        return text;
    }
    QString decoded = text.left(pos);
    while (pos < text.size()) {
        const QStringView rest = QStringView(text).mid(pos);
        const bool escape = rest.size() >= kEscapeLength && rest.startsWith(u"_x") && rest[6] == u'_' &&
                            IsHexDigit(rest[2]) && IsHexDigit(rest[3]) && IsHexDigit(rest[4]) && IsHexDigit(rest[5]);
        if (escape) {
            decoded += QChar(rest.mid(2, 4).toUShort(nullptr, 16));
            pos += kEscapeLength;
        } else {
            decoded += text[pos++];
        }
    }
    return decoded;
}

}  // namespace engine::xlsx
