/*
 * Finds and fills merge fields through the word processor's automation objects, whose field
 * collections are indexed from 1 to Count(). MergeFieldNameOf screens out fields of any other
 * type, the rest are matched by name, and FillMergeFields replaces each matched field through the
 * application's selection.
 */
#include "reports/MergeFieldOperations.h"

#include "text/MergeFieldName.h"

namespace {

// The name of the field when it is a merge field, else nothing.
std::optional<QString> MergeFieldNameOf(office::IWordField& field) {
    if (field.Type() != office::kFieldTypeMergeField) return std::nullopt;
    return MergeFieldName(field.Code()->Text());
}

}  // namespace

bool HasMergeField(office::IWordFields& fields, const QStringList& names) {
    const int32_t count = fields.Count();
    for (int32_t i = 1; i <= count; ++i) {
        // QStringList::contains is case-sensitive by default, which gives the exact-case match.
        const auto name = MergeFieldNameOf(*fields.Item(i));
        if (name && names.contains(*name)) return true;
    }
    return false;
}

office::Ref<office::IWordField> FindMergeField(office::IWordFields& fields, const QString& name) {
    const int32_t count = fields.Count();
    for (int32_t i = 1; i <= count; ++i) {
        office::Ref<office::IWordField> field = fields.Item(i);
        const auto fieldName = MergeFieldNameOf(*field);
        if (fieldName && fieldName->compare(name, Qt::CaseInsensitive) == 0) return field;
    }
    return nullptr;
}

void FillMergeFields(office::IWordApplication& word, office::IWordFields& fields,
                     const QHash<QString, QString>& values) {
    for (int32_t i = fields.Count(); i >= 1; --i) {
        office::Ref<office::IWordField> field = fields.Item(i);
        const auto name = MergeFieldNameOf(*field);
        if (!name) continue;
        const auto value = values.constFind(*name);
        if (value == values.constEnd()) continue;
        // Selecting the field places it under the application's selection, and the selection's
        // text then replaces the field.
        field->Select();
        office::Ref<office::IWordSelection> selection = word.Selection();
        selection->SetText(*value);
        selection->Collapse(std::nullopt);
    }
}

void AppendRowCopy(const office::Ref<office::IWordRange>& row) {
    // A range outside any table has no rows to extend, so it is left as it is.
    if (row->TablesCount() < 1) return;
    office::Ref<office::IWordRow> added = row->Rows()->Add(nullptr);
    added->Range()->SetFormattedText(row);
}
