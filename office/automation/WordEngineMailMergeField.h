#pragma once
#include "office/automation/WordEngineField.h"

namespace office::automation {

// One merge field of MailMerge.Fields.
class CEngineMailMergeField : public office::IWordMailMergeField {
public:
    CEngineMailMergeField(WordEditContext context, engine::wordedit::FieldRef field)
        : m_field(std::move(context), std::move(field)) {}

    office::Ref<office::IWordRange> Code() override { return m_field.Code(); }
    void Delete() override { m_field.Delete(); }

private:
    CEngineWordField m_field;  // the same field seen as a field
};

}  // namespace office::automation
