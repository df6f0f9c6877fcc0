#pragma once
#include <pugixml.hpp>

namespace engine::wordedit {

// The table row (w:tr) that holds node, the innermost one for nested tables; null when
// node is outside every table.
pugi::xml_node RowOf(pugi::xml_node node);
// Puts a deep copy of row right after it and returns the copy.
pugi::xml_node InsertRowCopyAfter(pugi::xml_node row);
// Removes the row; a table left without rows goes too, as it could hold no text.
void DeleteRow(pugi::xml_node row);

}  // namespace engine::wordedit
