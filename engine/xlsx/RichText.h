#pragma once
#include <QString>

#include "engine/xml/XmlStreamReader.h"

namespace engine::xlsx {

// Reads a string item the reader stands on (<si>, <is> or a comment's <text>) to its end: its
// plain text, or its rich-text runs joined; phonetic runs are left out.
QString ReadRichText(xml::XmlStreamReader& reader);

// Replaces the _xHHHH_ escapes that spreadsheet XML uses for characters XML cannot carry.
QString DecodeCharacterEscapes(const QString& text);

}  // namespace engine::xlsx
