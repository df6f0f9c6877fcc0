#pragma once
#include <functional>
#include <vector>

#include "engine/wordedit/DocumentFields.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// A list of fields looked up afresh only after the document changed, so walking a
// collection item by item costs one lookup per change, not one per item.
class CFieldListView {
public:
    using Lister = std::function<std::vector<engine::wordedit::FieldRef>(engine::wordedit::EditableDocument&)>;
    // lister null: every field of the main text, read straight from the document's index.
    CFieldListView(std::shared_ptr<CWordEditSession> session, Lister lister)
        : m_session(std::move(session)), m_lister(std::move(lister)) {}

    int32_t Count();
    // COleException for a position outside the list.
    engine::wordedit::FieldRef Item(int32_t index);
    std::vector<engine::wordedit::FieldRef> All();

private:
    const std::vector<engine::wordedit::FieldRef>& Listed(engine::wordedit::EditableDocument& document);

    std::shared_ptr<CWordEditSession> m_session;
    Lister m_lister;
    std::vector<engine::wordedit::FieldRef> m_listed;
    std::optional<uint64_t> m_listedVersion;
};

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

// MailMerge.Fields: the merge fields of the main text.
class CEngineMailMergeFields : public office::IWordMailMergeFields {
public:
    explicit CEngineMailMergeFields(WordEditContext context);

    int32_t Count() override { return m_list.Count(); }
    office::Ref<office::IWordMailMergeField> Item(int32_t index) override;

private:
    WordEditContext m_context;
    CFieldListView m_list;
};

class CEngineMailMergeField : public office::IWordMailMergeField {
public:
    CEngineMailMergeField(WordEditContext context, engine::wordedit::FieldRef field)
        : m_field(std::move(context), std::move(field)) {}

    office::Ref<office::IWordRange> Code() override { return m_field.Code(); }
    void Delete() override { m_field.Delete(); }

private:
    CEngineWordField m_field;  // the same field seen as a field
};

// A dispatch error when the field has gone from the document.
void RequireAlive(const engine::wordedit::FieldRef& field);

}  // namespace office::automation
