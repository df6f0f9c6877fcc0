#include "engine/drawingml/TextBody.h"

#include <QStringList>

#include "engine/xml/XmlReading.h"

namespace engine::drawingml {

namespace {

void ReadRunText(xml::XmlStreamReader& reader, QString& text) {
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"t")) {
            text += reader.readElementText();
        } else {
            reader.skipCurrentElement();
        }
    }
}

void ReadParagraphChild(xml::XmlStreamReader& reader, QString& text, int depth) {
    xml::CheckNesting(depth);
    if (xml::Is(reader, u"r") || xml::Is(reader, u"fld")) {
        ReadRunText(reader, text);
    } else if (xml::Is(reader, u"br")) {
        text += u'\v';
        reader.skipCurrentElement();
    } else if (xml::Is(reader, u"AlternateContent")) {
        // Equations and the like: the fallback holds them as plain runs.
        xml::ReadAlternateContent(reader, {}, [&] { ReadParagraphChild(reader, text, depth + 1); });
    } else {
        reader.skipCurrentElement();
    }
}

QString ReadParagraph(xml::XmlStreamReader& reader) {
    QString text;
    while (xml::NextChild(reader)) {
        ReadParagraphChild(reader, text, 0);
    }
    return text;
}

}  // namespace

QString ReadTextBody(xml::XmlStreamReader& reader) {
    QStringList paragraphs;
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"p")) {
            paragraphs.append(ReadParagraph(reader));
        } else {
            reader.skipCurrentElement();
        }
    }
    return paragraphs.join(u'\r');
}

}  // namespace engine::drawingml
