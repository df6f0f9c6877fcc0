#include "engine/wordedit/FieldCollection.h"

#include <stdexcept>

#include "engine/wordedit/FieldCode.h"
#include "engine/wordedit/FieldFinder.h"

namespace engine::wordedit {

FieldCollection::FieldCollection(pugi::xml_node scope) : m_scope(scope) { Find(); }

const WordField& FieldCollection::Item(int index) const {
    if (index < 1 || index > Count()) throw std::out_of_range("no field with this index");
    return m_fields[size_t(index - 1)];
}

void FieldCollection::SetCode(int index, const QString& code) {
    Item(index);  // checks the index
    m_fields[size_t(index - 1)].SetCode(code);
    Find();
}

void FieldCollection::Delete(int index) {
    Item(index).Delete();
    Find();
}

void FieldCollection::ReplaceByText(int index, const QString& text) {
    Item(index).ReplaceByText(text);
    Find();
}

void FieldCollection::UpdateFields() {
    // Found again after each one: a result replaced may have held fields of its own.
    for (int index = 1; index <= Count(); ++index) {
        WordField& field = m_fields[size_t(index - 1)];
        if (field.Type() != kFieldMergeField) continue;
        field.SetResult(MergeFieldPlaceholder(field.Code()));
        Find();
    }
}

void FieldCollection::Find() { m_fields = FieldFinder::In(m_scope); }

}  // namespace engine::wordedit
