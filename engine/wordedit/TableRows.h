#pragma once
#include <pugixml.hpp>

namespace engine::wordedit {

// The table row (w:tr) that holds node, the innermost one for nested tables; null when
// node is outside every table.
pugi::xml_node RowOf(pugi::xml_node node);
// The number of tables around node (each level of nested tables counts).
int TablesAround(pugi::xml_node node);
// Puts a deep copy of row right after it and returns the copy.
pugi::xml_node InsertRowCopyAfter(pugi::xml_node row);
// Puts a row with the cells of `model` (their properties and an empty paragraph formatted
// as each cell's first one) after or before it, and returns the new row.
pugi::xml_node InsertEmptyRow(pugi::xml_node model, bool after);
// Gives target the content and formatting of source: copies of its properties and cells.
// Source may lie in another document, or inside target.
void CopyRowContent(pugi::xml_node target, pugi::xml_node source);
// Removes the row; a table left without rows goes too, as it could hold no text.
void DeleteRow(pugi::xml_node row);

}  // namespace engine::wordedit
