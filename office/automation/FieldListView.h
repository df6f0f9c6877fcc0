#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/wordedit/EditableDocument.h"
#include "office/automation/WordEditSession.h"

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

}  // namespace office::automation
