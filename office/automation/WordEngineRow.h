/*
 * Declares a table row object that keeps its context, so a row can tell which session's document
 * it belongs to.
 */
#pragma once
#include "engine/wordedit/RowHandles.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// A table row of an editable document.
class CEngineWordRow : public office::IWordRow {
public:
    CEngineWordRow(WordEditContext context, engine::wordedit::RowRef row)
        : m_context(std::move(context)), m_row(std::move(row)) {}
    office::Ref<office::IWordRange> Range() override;
    void Delete() override;

    const engine::wordedit::RowRef& Handle() const { return m_row; }
    // Compares session pointers, so CEngineWordRows::Add refuses a row of another session's
    // document.
    bool BelongsTo(const CWordEditSession& session) const { return m_context.session.get() == &session; }

private:
    WordEditContext m_context;
    engine::wordedit::RowRef m_row;
};

}  // namespace office::automation
