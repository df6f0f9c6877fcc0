#include "engine/wordedit/TableRows.h"

#include <cstring>

namespace engine::wordedit {

pugi::xml_node RowOf(pugi::xml_node node) {
    for (pugi::xml_node at = node; at; at = at.parent()) {
        if (std::strcmp(at.name(), "w:tr") == 0) return at;
    }
    return {};
}

pugi::xml_node InsertRowCopyAfter(pugi::xml_node row) { return row.parent().insert_copy_after(row, row); }

void DeleteRow(pugi::xml_node row) {
    pugi::xml_node table = row.parent();
    table.remove_child(row);
    if (std::strcmp(table.name(), "w:tbl") == 0 && !table.child("w:tr")) table.parent().remove_child(table);
}

}  // namespace engine::wordedit
