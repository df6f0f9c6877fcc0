/*
 * Declares the rows of a range, held as its first and last row handles along with the context
 * whose session edits them.
 */
#pragma once
#include "engine/wordedit/RowHandles.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditContext.h"

namespace office::automation {

// The rows of a range, which take new rows.
class CEngineWordRows : public office::IWordRows {
public:
    CEngineWordRows(WordEditContext context, engine::wordedit::RowRef first, engine::wordedit::RowRef last)
        : m_context(std::move(context)), m_first(std::move(first)), m_last(std::move(last)) {}
    office::Ref<office::IWordRow> Add(const office::Ref<office::IWordRow>& before) override;

private:
    WordEditContext m_context;
    engine::wordedit::RowRef m_first;
    // The row after which Add appends when no row is given.
    engine::wordedit::RowRef m_last;
};

}  // namespace office::automation
