#pragma once
#include <QString>
#include <pugixml.hpp>

namespace engine::wordedit {

// The text of the siblings first to last as the word processor's ranges give it: w:t text,
// tabs, breaks as line feeds, and a carriage return after each paragraph. Field codes are
// left out (a field shows its result).
QString PlainText(pugi::xml_node first, pugi::xml_node last);

}  // namespace engine::wordedit
