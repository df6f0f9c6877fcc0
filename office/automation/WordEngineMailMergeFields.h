/*
 * Declares MailMerge.Fields, whose count and items come from a field list view over the merge
 * fields of the main text.
 */
#pragma once
#include "office/OfficeObjectModel.h"
#include "office/automation/FieldListView.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// MailMerge.Fields: the merge fields of the main text.
class CEngineMailMergeFields : public office::IWordMailMergeFields {
public:
    explicit CEngineMailMergeFields(WordEditContext context);

    int32_t Count() override { return m_list.Count(); }
    office::Ref<office::IWordMailMergeField> Item(int32_t index) override;

private:
    // Passed on to each item, so every merge field edits through the same session.
    WordEditContext m_context;
    CFieldListView m_list;
};

}  // namespace office::automation
