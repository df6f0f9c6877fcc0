#include "engine/wordedit/TableRows.h"

#include <cstring>

namespace engine::wordedit {

namespace {

bool Named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// An empty cell with the properties of model and a paragraph formatted as its first one
// (a cell needs a paragraph to be valid).
void AppendEmptyCell(pugi::xml_node row, pugi::xml_node model) {
    pugi::xml_node cell = row.append_child("w:tc");
    if (pugi::xml_node properties = model.child("w:tcPr")) cell.append_copy(properties);
    pugi::xml_node paragraph = cell.append_child("w:p");
    if (pugi::xml_node properties = model.child("w:p").child("w:pPr")) paragraph.append_copy(properties);
}

}  // namespace

pugi::xml_node RowOf(pugi::xml_node node) {
    for (pugi::xml_node at = node; at; at = at.parent()) {
        if (Named(at, "w:tr")) return at;
    }
    return {};
}

int TablesAround(pugi::xml_node node) {
    int tables = 0;
    for (pugi::xml_node at = node; at; at = at.parent()) tables += Named(at, "w:tbl") ? 1 : 0;
    return tables;
}

pugi::xml_node InsertRowCopyAfter(pugi::xml_node row) { return row.parent().insert_copy_after(row, row); }

pugi::xml_node InsertEmptyRow(pugi::xml_node model, bool after) {
    pugi::xml_node row =
        after ? model.parent().insert_child_after("w:tr", model) : model.parent().insert_child_before("w:tr", model);
    for (pugi::xml_node child = model.first_child(); child; child = child.next_sibling()) {
        if (Named(child, "w:tblPrEx") || Named(child, "w:trPr")) {
            row.append_copy(child);
        } else if (Named(child, "w:tc")) {
            AppendEmptyCell(row, child);
        }
    }
    return row;
}

void CopyRowContent(pugi::xml_node target, pugi::xml_node source) {
    if (target == source) return;
    // Copied aside first: clearing target would otherwise destroy a source inside it.
    pugi::xml_document copy;
    copy.append_copy(source);
    while (pugi::xml_node child = target.first_child()) target.remove_child(child);
    const pugi::xml_node copied = copy.first_child();
    for (pugi::xml_node child = copied.first_child(); child; child = child.next_sibling()) target.append_copy(child);
}

void DeleteRow(pugi::xml_node row) {
    pugi::xml_node table = row.parent();
    table.remove_child(row);
    if (Named(table, "w:tbl") && !table.child("w:tr")) table.parent().remove_child(table);
}

}  // namespace engine::wordedit
