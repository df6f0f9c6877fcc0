/*
 * Adds empty table rows, either before a given row of the same session or after the range's last
 * row when none is given, and wraps the new row.
 */
#include "office/automation/WordEngineRows.h"

#include "office/automation/WordEngineRow.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::RowRef;

office::Ref<office::IWordRow> CEngineWordRows::Add(const office::Ref<office::IWordRow>& before) {
    const auto* beforeRow = dynamic_cast<CEngineWordRow*>(before.get());
    // A null before means append; a non-null one must be a row object of this engine and this
    // session, or the call fails before any edit.
    if (before && (!beforeRow || !beforeRow->BelongsTo(*m_context.session)))
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "The row to insert before is not of this document."));
    const RowRef added = m_context.session->Edit([&](EditableDocument& document) {
        return beforeRow ? document.InsertEmptyRow(beforeRow->Handle(), false) : document.InsertEmptyRow(m_last, true);
    });
    return std::make_shared<CEngineWordRow>(m_context, added);
}

}  // namespace office::automation
