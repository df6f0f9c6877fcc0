#pragma once
#include <QString>

#include "engine/xml/XmlStreamReader.h"

namespace engine::drawingml {

// Reads the DrawingML text body the reader stands on (a txBody or any element holding a:p
// paragraphs) to its end. Paragraphs are joined by '\r', a line break is '\v', and the current
// text of fields (slide numbers, dates) is included.
QString ReadTextBody(xml::XmlStreamReader& reader);

}  // namespace engine::drawingml
