#pragma once
#include <QString>
#include <pugixml.hpp>

namespace engine::wordedit {

// Inserts into parent, before `before` (or at the end when it is null), a run holding text
// with a copy of the run properties `format` (when not null). Tabs become w:tab and line
// ends w:br, as the word processor keeps them.
pugi::xml_node InsertTextRun(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node format, const QString& text);

}  // namespace engine::wordedit
