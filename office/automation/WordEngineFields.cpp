#include "office/automation/WordEngineFields.h"

#include "engine/wordedit/FieldCode.h"
#include "office/automation/WordEngineEditRange.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;

void RequireAlive(const FieldRef& field) {
    if (!field->alive)
        ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "The field is no longer in the document."));
}

const std::vector<FieldRef>& CFieldListView::Listed(EditableDocument& document) {
    if (m_listedVersion != document.Version()) {
        m_listed = m_lister(document);
        m_listedVersion = document.Version();
    }
    return m_listed;
}

int32_t CFieldListView::Count() {
    return m_session->Edit([&](EditableDocument& document) {
        return m_lister ? static_cast<int32_t>(Listed(document).size()) : document.Fields().Count();
    });
}

FieldRef CFieldListView::Item(int32_t index) {
    return m_session->Edit([&](EditableDocument& document) -> FieldRef {
        if (!m_lister) {
            if (index < 1 || index > document.Fields().Count()) throw COleException(kBadIndex);
            return document.Fields().Item(index);
        }
        return ElementAt(Listed(document), index);
    });
}

std::vector<FieldRef> CFieldListView::All() {
    std::vector<FieldRef> all;
    for (int32_t index = 1, count = Count(); index <= count; ++index) all.push_back(Item(index));
    return all;
}

office::Ref<office::IWordField> CEngineWordFields::Item(int32_t index) {
    return std::make_shared<CEngineWordField>(m_context, m_list.Item(index));
}

void CEngineWordFields::Update() {
    const std::vector<FieldRef> fields = m_list.All();
    m_context.session->Edit([&](EditableDocument& document) { document.UpdateMergeFields(fields); });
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
    m_context.selection->Select(m_context.session, m_field);
}

void CEngineWordField::Delete() {
    m_context.session->Edit([&](EditableDocument& document) { document.DeleteField(m_field); });
}

CEngineMailMergeFields::CEngineMailMergeFields(WordEditContext context)
    : m_context(context), m_list(context.session, [](EditableDocument& document) {
          std::vector<FieldRef> merge;
          for (int index = 1; index <= document.Fields().Count(); ++index) {
              const FieldRef& field = document.Fields().Item(index);
              if (field->field.Type() == engine::wordedit::kFieldMergeField) merge.push_back(field);
          }
          return merge;
      }) {}

office::Ref<office::IWordMailMergeField> CEngineMailMergeFields::Item(int32_t index) {
    return std::make_shared<CEngineMailMergeField>(m_context, m_list.Item(index));
}

}  // namespace office::automation
