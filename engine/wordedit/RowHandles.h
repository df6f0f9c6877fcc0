#pragma once
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/wordedit/TreePositions.h"

namespace engine::wordedit {

// A table row as callers hold it; `alive` turns false when the row is removed.
struct RowEntry {
    pugi::xml_node row;
    bool alive = true;
};
using RowRef = std::shared_ptr<RowEntry>;

// One handle per row that anybody holds, so that removing a row can retire every handle to
// it. Handles nobody holds any more are dropped now and then, never walked per change.
class RowHandles {
public:
    RowRef Of(pugi::xml_node row);
    // Retires the handles of the rows among the nodes, before they are removed.
    void Forget(const NodeSet& nodes);

private:
    void DropUnused();

    std::unordered_map<pugi::xml_node_struct*, std::weak_ptr<RowEntry>> m_rows;
    size_t m_dropAt = 64;
};

}  // namespace engine::wordedit
