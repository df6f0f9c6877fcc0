/*
 * Hands out the fields the list view finds as field objects sharing this collection's context, and
 * updates all listed merge fields in a single edit.
 */
#include "office/automation/WordEngineFields.h"

#include "office/automation/WordEngineField.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;

office::Ref<office::IWordField> CEngineWordFields::Item(int32_t index) {
    return std::make_shared<CEngineWordField>(m_context, m_list.Item(index));
}

void CEngineWordFields::Update() {
    const std::vector<FieldRef> fields = m_list.All();
    m_context.session->Edit([&](EditableDocument& document) { document.UpdateMergeFields(fields); });
}

}  // namespace office::automation
