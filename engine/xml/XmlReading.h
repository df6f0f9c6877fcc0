#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "engine/xml/XmlStreamReader.h"

// Small helpers for reading Office Open XML and OpenDocument parts with XmlStreamReader.
// Elements and attributes are matched by local name, so transitional and strict namespaces
// (and any prefix a producer chose) read alike.
namespace engine::xml {

// Advances to the next child element of the element the reader stands on; false at that
// element's end. Each child must be read to its end (or skipped) before the next call.
bool NextChild(xml::XmlStreamReader& reader);

// Reads the element the reader stands on to its end; true when an element with this local
// name lies within it.
bool ReadToEndFinding(xml::XmlStreamReader& reader, QStringView localName);

// True when the reader stands on a start element with this local name.
bool Is(const xml::XmlStreamReader& reader, QStringView localName);

// The value of the first attribute with this local name, in any namespace; empty when absent.
QString Attribute(const xml::XmlStreamReader& reader, QStringView localName);
// The same without a copy, for attributes read on every element: valid until the reader moves on.
QStringView AttributeView(const xml::XmlStreamReader& reader, QStringView localName);
// The value of the attribute with this namespace and local name; empty when absent.
QString Attribute(const xml::XmlStreamReader& reader, QStringView namespaceUri, QStringView localName);

// The value of an attribute in the relationships namespace (r:id, r:embed), transitional or
// strict; empty when absent. Elements such as sldId carry a plain id beside r:id.
QString RelationshipAttribute(const xml::XmlStreamReader& reader, QStringView localName);

// An XML Schema boolean as Office writes it: "1", "true" or "on".
bool IsTrue(QStringView value);

// Moves a fresh reader onto the root element of a part. Throws DocumentError when the part
// is not XML or its root element has another local name.
void EnterRoot(xml::XmlStreamReader& reader, QStringView rootName, const QString& partName);

// Throws DocumentError when the reader met malformed or truncated XML.
void ThrowIfError(const xml::XmlStreamReader& reader, const QString& partName);

// Throws DocumentError when nested elements that a reader follows recursively (groups,
// alternate content) go deeper than limits::kMaxNesting.
void CheckNesting(int depth);

// Reads the mc:AlternateContent element the reader stands on: calls readChild for every child
// element of the first mc:Choice whose required prefixes are all understood, or else of the
// mc:Fallback, and never of both. readChild must read the child to its end; a readChild that
// may meet AlternateContent again must count that as one more level for CheckNesting.
void ReadAlternateContent(xml::XmlStreamReader& reader, const QStringList& understoodPrefixes,
                          const std::function<void()>& readChild);

}  // namespace engine::xml
