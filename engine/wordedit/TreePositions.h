#pragma once
#include <pugixml.hpp>
#include <unordered_set>

namespace engine::wordedit {

// Whether a comes before b in document order (an ancestor before its descendants). The cost
// grows with the depth and with the distance between the two where their paths part, not
// with the size of the document, so neighbouring rows of a long table compare at once.
bool Precedes(pugi::xml_node a, pugi::xml_node b);

using NodeSet = std::unordered_set<pugi::xml_node_struct*>;
// The siblings first to last (both included) with all their descendants.
NodeSet NodesOf(pugi::xml_node first, pugi::xml_node last);

}  // namespace engine::wordedit
