#pragma once
#include "engine/wordedit/DocumentFields.h"
#include "engine/wordedit/RowHandles.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// A range of an editable document: a field's code, or whole table rows (what Expand(row)
// makes of it). It refers to the live document; once its field or rows are gone every
// member fails with a dispatch error.
class CEngineEditRange : public office::IWordRange {
public:
    static office::Ref<CEngineEditRange> OfFieldCode(WordEditContext context, engine::wordedit::FieldRef field);
    static office::Ref<CEngineEditRange> OfRows(WordEditContext context, engine::wordedit::RowRef first,
                                                engine::wordedit::RowRef last);

    // A field's code: replaces the code. Rows take no plain text.
    void SetText(const QString& text) override;
    int32_t ComputeStatistics(int32_t statistic) override;
    QString Text() override;
    office::Ref<office::IWordFields> Fields() override;
    void Expand(int32_t unit) override;
    int32_t TablesCount() override;
    office::Ref<office::IWordRows> Rows() override;
    void SetFormattedText(const office::Ref<office::IWordRange>& source) override;
    void DeleteCells(std::optional<int32_t> shiftCells) override;

private:
    CEngineEditRange(WordEditContext context, engine::wordedit::FieldRef field, engine::wordedit::RowRef first,
                     engine::wordedit::RowRef last)
        : m_context(std::move(context)),
          m_field(std::move(field)),
          m_first(std::move(first)),
          m_last(std::move(last)) {}
    // The rows of the range: its own, or the one holding its field.
    std::pair<engine::wordedit::RowRef, engine::wordedit::RowRef> RowSpan();

    WordEditContext m_context;
    engine::wordedit::FieldRef m_field;  // null for rows
    engine::wordedit::RowRef m_first;
    engine::wordedit::RowRef m_last;
};

}  // namespace office::automation
