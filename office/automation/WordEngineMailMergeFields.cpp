/*
 * Lists the merge fields of the main text for MailMerge.Fields: the list view is given a lister
 * that filters the document's fields by type, and each item wraps a found field with this context.
 */
#include "office/automation/WordEngineMailMergeFields.h"

#include "engine/wordedit/FieldCode.h"
#include "office/automation/WordEngineMailMergeField.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;

CEngineMailMergeFields::CEngineMailMergeFields(WordEditContext context)
    : m_context(context), m_list(context.session, [](EditableDocument& document) {
          std::vector<FieldRef> merge;
          // Items are 1-based and the count is read again on each pass; e.g. of 3 fields with only
          // the 2nd a merge field, the result holds just that one.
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
