#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

#include "engine/wordedit/TreePositions.h"
#include "engine/wordedit/WordField.h"

namespace engine::wordedit {

// A field of the document as the index keeps it; `alive` turns false when the field is gone,
// so that whoever still holds it can tell instead of reaching freed nodes.
struct FieldEntry {
    WordField field;
    bool alive = true;
};
using FieldRef = std::shared_ptr<FieldEntry>;

// Every field of a document part in the order of their start, found once and then kept up
// to date by each change, so that a change costs what it touches rather than the whole
// part: a report that fills thousands of rows stays linear. Nodes are removed only through
// Forget (which retires the fields they hold) and added only through Add.
class DocumentFields {
public:
    // removing: told of the nodes each change of a field removes, before they go, so that
    // other handles into them can be retired too.
    DocumentFields(pugi::xml_node scope, std::function<void(const NodeSet&)> removing);

    int Count() const { return static_cast<int>(m_fields.size()); }
    // 1-based; throws std::out_of_range.
    const FieldRef& Item(int index) const;
    // The fields that start among the siblings first to last, in order.
    std::vector<FieldRef> Within(pugi::xml_node first, pugi::xml_node last) const;

    // Retires every field that refers to one of the nodes, before they are removed.
    void Forget(const NodeSet& nodes);
    // Takes in the fields that start among the siblings first to last, nodes just added.
    void Add(pugi::xml_node first, pugi::xml_node last);

    // Changes of one field, which must be alive (DocumentError otherwise).
    void SetCode(const FieldRef& field, const QString& code);
    void Delete(const FieldRef& field);
    void ReplaceByText(const FieldRef& field, const QString& text);
    void SetResult(const FieldRef& field, const QString& text);

private:
    static void RequireAlive(const FieldRef& field);
    // Forget, and the same for the owner's other handles.
    void Removing(const NodeSet& nodes);

    std::vector<FieldRef> m_fields;
    std::unordered_map<pugi::xml_node_struct*, FieldRef> m_byStart;
    std::function<void(const NodeSet&)> m_removing;
};

}  // namespace engine::wordedit
