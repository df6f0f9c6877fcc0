/*
 * Serves one field of a document to automation: Type, Code and Select first check through
 * RequireAlive that the field is still in the document and then read it or pass it on, while
 * Delete goes straight into an edit of the session's document.
 */
#include "office/automation/WordEngineField.h"

#include "engine/wordedit/FieldCode.h"
#include "office/automation/WordEngineEditRange.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;

void RequireAlive(const FieldRef& field) {
    if (!field->alive)
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "The field is no longer in the document."));
}

int32_t CEngineWordField::Type() {
    RequireAlive(m_field);
    return engine::wordedit::FieldTypeOfCode(m_field->field.Code());
}

office::Ref<office::IWordRange> CEngineWordField::Code() {
    RequireAlive(m_field);
    return CEngineEditRange::OfFieldCode(m_context, m_field);
}

void CEngineWordField::Select() {
    RequireAlive(m_field);
    // The selection keeps the session along with the field, so a later SetText edits this same
    // document.
    m_context.selection->Select(m_context.session, m_field);
}

void CEngineWordField::Delete() {
    m_context.session->Edit([&](EditableDocument& document) { document.DeleteField(m_field); });
}

}  // namespace office::automation
