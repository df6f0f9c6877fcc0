#include "engine/wordedit/RowHandles.h"

namespace engine::wordedit {

RowRef RowHandles::Of(pugi::xml_node row) {
    std::weak_ptr<RowEntry>& slot = m_rows[row.internal_object()];
    RowRef entry = slot.lock();
    if (!entry) {
        entry = std::make_shared<RowEntry>(RowEntry{row});
        slot = entry;
        if (m_rows.size() >= m_dropAt) DropUnused();
    }
    return entry;
}

void RowHandles::Forget(const NodeSet& nodes) {
    // Whichever is smaller is walked: a removed row is small, the handles may be many.
    const auto retire = [&](auto position) {
        if (RowRef entry = position->second.lock()) entry->alive = false;
        return m_rows.erase(position);
    };
    if (nodes.size() < m_rows.size()) {
        for (pugi::xml_node_struct* node : nodes) {
            const auto position = m_rows.find(node);
            if (position != m_rows.end()) retire(position);
        }
        return;
    }
    for (auto position = m_rows.begin(); position != m_rows.end();) {
        position = nodes.contains(position->first) ? retire(position) : std::next(position);
    }
}

void RowHandles::DropUnused() {
    std::erase_if(m_rows, [](const auto& item) { return item.second.expired(); });
    m_dropAt = 2 * m_rows.size() + 64;  // amortised: each handle is looked at a few times
}

}  // namespace engine::wordedit
