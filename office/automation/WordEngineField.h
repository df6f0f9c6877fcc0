#pragma once
#include "engine/wordedit/DocumentFields.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// One field of a document, which stays the same field as others come and go.
class CEngineWordField : public office::IWordField {
public:
    CEngineWordField(WordEditContext context, engine::wordedit::FieldRef field)
        : m_context(std::move(context)), m_field(std::move(field)) {}

    int32_t Type() override;
    office::Ref<office::IWordRange> Code() override;
    void Select() override;
    void Delete() override;

private:
    WordEditContext m_context;
    engine::wordedit::FieldRef m_field;
};

// A dispatch error when the field has gone from the document.
void RequireAlive(const engine::wordedit::FieldRef& field);

}  // namespace office::automation
