#include "engine/xml/XmlReading.h"

#include "engine/DocumentError.h"

namespace engine::xml {

bool NextChild(xml::XmlStreamReader& reader) {
    while (!reader.atEnd()) {
        const xml::XmlStreamReader::TokenType token = reader.readNext();
        if (token == xml::XmlStreamReader::StartElement) {
            return true;
        }
        if (token == xml::XmlStreamReader::EndElement) {
            return false;
        }
    }
    return false;
}

bool ReadToEndFinding(xml::XmlStreamReader& reader, QStringView localName) {
    bool found = false;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        const xml::XmlStreamReader::TokenType token = reader.readNext();
        if (token == xml::XmlStreamReader::StartElement) {
            ++depth;
            found = found || reader.name() == localName;
        } else if (token == xml::XmlStreamReader::EndElement) {
            --depth;
        }
    }
    return found;
}

bool Is(const xml::XmlStreamReader& reader, QStringView localName) {
    return reader.isStartElement() && reader.name() == localName;
}

QString Attribute(const xml::XmlStreamReader& reader, QStringView localName) {
    return AttributeView(reader, localName).toString();
}

QStringView AttributeView(const xml::XmlStreamReader& reader, QStringView localName) {
    for (const xml::XmlAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName) {
            return attribute.value();
        }
    }
    return {};
}

QString Attribute(const xml::XmlStreamReader& reader, QStringView namespaceUri, QStringView localName) {
    return reader.attributes().value(namespaceUri, localName).toString();
}

QString RelationshipAttribute(const xml::XmlStreamReader& reader, QStringView localName) {
    for (const xml::XmlAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName && attribute.namespaceUri().endsWith(u"relationships")) {
            return attribute.value().toString();
        }
    }
    return {};
}

bool IsTrue(QStringView value) {
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0 ||
           value.compare(u"on", Qt::CaseInsensitive) == 0;
}

void EnterRoot(xml::XmlStreamReader& reader, QStringView rootName, const QString& partName) {
    if (!NextChild(reader)) {
        ThrowIfError(reader, partName);
    }
    if (reader.name() != rootName) {
        throw DocumentError("The document is damaged (part " + partName.toStdString() + " has unexpected content).");
    }
}

void ThrowIfError(const xml::XmlStreamReader& reader, const QString& partName) {
    if (reader.hasError()) {
        throw DocumentError("The document is damaged (part " + partName.toStdString() + " is not valid XML).");
    }
}

void CheckNesting(int depth) {
    if (depth > limits::kMaxNesting) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (elements nested too deeply)."));
    }
}

namespace {

bool ChoiceIsUnderstood(const xml::XmlStreamReader& reader, const QStringList& understoodPrefixes) {
    const QStringList required = Attribute(reader, u"Requires").split(u' ', Qt::SkipEmptyParts);
    for (const QString& prefix : required) {
        if (!understoodPrefixes.contains(prefix)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ReadAlternateContent(xml::XmlStreamReader& reader, const QStringList& understoodPrefixes,
                          const std::function<void()>& readChild) {
    bool chosen = false;
    while (NextChild(reader)) {
        const bool usable =
            Is(reader, u"Fallback") || (Is(reader, u"Choice") && ChoiceIsUnderstood(reader, understoodPrefixes));
        if (chosen || !usable) {
            reader.skipCurrentElement();
            continue;
        }
        chosen = true;
        while (NextChild(reader)) {
            readChild();
        }
    }
}

}  // namespace engine::xml
