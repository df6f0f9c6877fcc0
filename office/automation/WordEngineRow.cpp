/*
 * Serves one table row: Range checks inside an edit that the row still exists and then makes a
 * range over just that row, and Delete removes the row in an edit.
 */
#include "office/automation/WordEngineRow.h"

#include "office/automation/WordEngineEditRange.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::RowRef;

office::Ref<office::IWordRange> CEngineWordRow::Range() {
    m_context.session->Edit([&](EditableDocument&) { EditableDocument::RequireAlive(m_row); });
    return CEngineEditRange::OfRows(m_context, m_row, m_row);
}

void CEngineWordRow::Delete() {
    m_context.session->Edit([&](EditableDocument& document) { document.DeleteRows(m_row, m_row); });
}

}  // namespace office::automation
