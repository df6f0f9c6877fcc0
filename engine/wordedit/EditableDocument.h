#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/wordedit/DocumentFields.h"
#include "engine/wordedit/RowHandles.h"
#include "engine/wordedit/WordPackageEditor.h"

namespace engine::wordedit {

// A word-processing package open for editing with the fields of its main text and the rows
// that callers hold kept up to date across changes: every change of the tree goes through
// here. Handles of removed fields and rows turn dead; using one throws DocumentError.
class EditableDocument {
public:
    explicit EditableDocument(WordPackageEditor editor);
    EditableDocument(const EditableDocument&) = delete;
    EditableDocument& operator=(const EditableDocument&) = delete;

    const WordPackageEditor& Package() const { return m_editor; }
    // Counts the changes, so that views of the document know when to look again.
    uint64_t Version() const { return m_version; }

    const DocumentFields& Fields() const { return m_fields; }
    // The fields that start inside the rows first to last, in order.
    std::vector<FieldRef> FieldsInRows(const RowRef& first, const RowRef& last) const;
    void SetCode(const FieldRef& field, const QString& code);
    void DeleteField(const FieldRef& field);
    void ReplaceField(const FieldRef& field, const QString& text);
    // Gives the merge fields among these the shown result «Name».
    void UpdateMergeFields(const std::vector<FieldRef>& fields);

    // The innermost table row holding the field, or null outside tables.
    RowRef RowHolding(const FieldRef& field);
    RowRef InsertEmptyRow(const RowRef& model, bool after);
    // Makes target a copy of source, which may belong to another document.
    void CopyRow(const RowRef& target, const RowRef& source);
    // Removes the rows first to last.
    void DeleteRows(const RowRef& first, const RowRef& last);
    // The rows first to last, checked to be alive and siblings in that order.
    std::vector<pugi::xml_node> RowNodes(const RowRef& first, const RowRef& last) const;

    static void RequireAlive(const RowRef& row);

private:
    void Forget(const NodeSet& nodes);

    WordPackageEditor m_editor;
    RowHandles m_rows;
    DocumentFields m_fields;  // tells m_rows of what its changes remove
    uint64_t m_version = 0;
};

}  // namespace engine::wordedit
