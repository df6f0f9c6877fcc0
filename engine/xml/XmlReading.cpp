#include "engine/xml/XmlReading.h"

#include "engine/DocumentError.h"

namespace engine::xml {

bool NextChild(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            return true;
        }
        if (token == QXmlStreamReader::EndElement) {
            return false;
        }
    }
    return false;
}

bool ReadToEndFinding(QXmlStreamReader& reader, QStringView localName)
{
    bool found = false;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            found = found || reader.name() == localName;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return found;
}

bool Is(const QXmlStreamReader& reader, QStringView localName)
{
    return reader.isStartElement() && reader.name() == localName;
}

QString Attribute(const QXmlStreamReader& reader, QStringView localName)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName) {
            return attribute.value().toString();
        }
    }
    return {};
}

QString Attribute(const QXmlStreamReader& reader, QStringView namespaceUri, QStringView localName)
{
    return reader.attributes().value(namespaceUri.toString(), localName.toString()).toString();
}

QString RelationshipAttribute(const QXmlStreamReader& reader, QStringView localName)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName && attribute.namespaceUri().endsWith(u"relationships")) {
            return attribute.value().toString();
        }
    }
    return {};
}

bool IsTrue(QStringView value)
{
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0
        || value.compare(u"on", Qt::CaseInsensitive) == 0;
}

void EnterRoot(QXmlStreamReader& reader, QStringView rootName, const QString& partName)
{
    if (!NextChild(reader)) {
        ThrowIfError(reader, partName);
    }
    if (reader.name() != rootName) {
        throw DocumentError("The document is damaged (part " + partName.toStdString() + " has unexpected content).");
    }
}

void ThrowIfError(const QXmlStreamReader& reader, const QString& partName)
{
    if (reader.hasError()) {
        throw DocumentError("The document is damaged (part " + partName.toStdString() + " is not valid XML).");
    }
}

void CheckNesting(int depth)
{
    if (depth > limits::kMaxNesting) {
        throw DocumentError("The document is damaged (elements nested too deeply).");
    }
}

namespace {

bool ChoiceIsUnderstood(const QXmlStreamReader& reader, const QStringList& understoodPrefixes)
{
    const QStringList required = Attribute(reader, u"Requires").split(u' ', Qt::SkipEmptyParts);
    for (const QString& prefix : required) {
        if (!understoodPrefixes.contains(prefix)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ReadAlternateContent(QXmlStreamReader& reader, const QStringList& understoodPrefixes,
                          const std::function<void()>& readChild)
{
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
