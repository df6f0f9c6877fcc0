#pragma once
#include "office/OfficeObjectModel.h"
#include "office/automation/FieldListView.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// Fields of the main text (Document.Fields) or of a range; items are the fields at those
// positions now, as the word processor's collections are.
class CEngineWordFields : public office::IWordFields {
public:
    CEngineWordFields(WordEditContext context, CFieldListView::Lister lister)
        : m_context(context), m_list(context.session, std::move(lister)) {}

    int32_t Count() override { return m_list.Count(); }
    office::Ref<office::IWordField> Item(int32_t index) override;
    // Gives the merge fields among them their shown result «Name».
    void Update() override;

private:
    WordEditContext m_context;
    CFieldListView m_list;
};

}  // namespace office::automation
