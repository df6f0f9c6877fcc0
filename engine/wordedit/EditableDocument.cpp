#include "engine/wordedit/EditableDocument.h"

#include <cstring>

#include "engine/DocumentError.h"
#include "engine/wordedit/FieldCode.h"
#include "engine/wordedit/TableRows.h"

namespace engine::wordedit {

EditableDocument::EditableDocument(WordPackageEditor editor)
    : m_editor(std::move(editor)), m_fields(m_editor.Body(), [this](const NodeSet& nodes) { m_rows.Forget(nodes); }) {}

std::vector<FieldRef> EditableDocument::FieldsInRows(const RowRef& first, const RowRef& last) const {
    const std::vector<pugi::xml_node> rows = RowNodes(first, last);
    return m_fields.Within(rows.front(), rows.back());
}

void EditableDocument::SetCode(const FieldRef& field, const QString& code) {
    m_fields.SetCode(field, code);
    ++m_version;
}

void EditableDocument::DeleteField(const FieldRef& field) {
    m_fields.Delete(field);
    ++m_version;
}

void EditableDocument::ReplaceField(const FieldRef& field, const QString& text) {
    m_fields.ReplaceByText(field, text);
    ++m_version;
}

void EditableDocument::UpdateMergeFields(const std::vector<FieldRef>& fields) {
    // A result replaced may hold fields of its own, which then go: they are passed over.
    for (const FieldRef& field : fields) {
        if (!field->alive || field->field.Type() != kFieldMergeField) continue;
        m_fields.SetResult(field, MergeFieldPlaceholder(field->field.Code()));
    }
    ++m_version;
}

RowRef EditableDocument::RowHolding(const FieldRef& field) {
    if (!field->alive) return nullptr;
    const pugi::xml_node row = RowOf(field->field.Start());
    return row ? m_rows.Of(row) : nullptr;
}

RowRef EditableDocument::InsertEmptyRow(const RowRef& model, bool after) {
    RequireAlive(model);
    ++m_version;
    return m_rows.Of(engine::wordedit::InsertEmptyRow(model->row, after));
}

void EditableDocument::CopyRow(const RowRef& target, const RowRef& source) {
    RequireAlive(target);
    RequireAlive(source);
    if (target == source) return;
    // What target holds goes, but not target itself, which handles still name.
    if (target->row.first_child()) Forget(NodesOf(target->row.first_child(), target->row.last_child()));
    CopyRowContent(target->row, source->row);
    if (target->row.first_child()) m_fields.Add(target->row.first_child(), target->row.last_child());
    ++m_version;
}

void EditableDocument::DeleteRows(const RowRef& first, const RowRef& last) {
    for (const pugi::xml_node row : RowNodes(first, last)) {
        Forget(NodesOf(row, row));
        DeleteRow(row);
    }
    ++m_version;
}

std::vector<pugi::xml_node> EditableDocument::RowNodes(const RowRef& first, const RowRef& last) const {
    RequireAlive(first);
    RequireAlive(last);
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row = first->row; row; row = row.next_sibling()) {
        if (std::strcmp(row.name(), "w:tr") == 0) rows.push_back(row);
        if (row == last->row) return rows;
    }
    throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The rows are not next to each other in one table."));
}

void EditableDocument::RequireAlive(const RowRef& row) {
    if (!row || !row->alive) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The table row is no longer in the document."));
    }
}

void EditableDocument::Forget(const NodeSet& nodes) {
    m_fields.Forget(nodes);
    m_rows.Forget(nodes);
}

}  // namespace engine::wordedit
