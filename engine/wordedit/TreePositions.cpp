#include "engine/wordedit/TreePositions.h"

#include <algorithm>
#include <vector>

namespace engine::wordedit {

namespace {

std::vector<pugi::xml_node> PathTo(pugi::xml_node node) {
    std::vector<pugi::xml_node> path;
    for (; node; node = node.parent()) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether sibling a comes before sibling b: walks away from a both ways at once, so the
// answer costs their distance.
bool SiblingPrecedes(pugi::xml_node a, pugi::xml_node b) {
    pugi::xml_node forward = a.next_sibling();
    pugi::xml_node backward = a.previous_sibling();
    while (forward || backward) {
        if (forward == b) return true;
        if (backward == b) return false;
        if (forward) forward = forward.next_sibling();
        if (backward) backward = backward.previous_sibling();
    }
    return false;
}

void AddSubtree(pugi::xml_node node, NodeSet& nodes) {
    nodes.insert(node.internal_object());
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) AddSubtree(child, nodes);
}

}  // namespace

bool Precedes(pugi::xml_node a, pugi::xml_node b) {
    if (a == b) return false;
    const std::vector<pugi::xml_node> pathA = PathTo(a);
    const std::vector<pugi::xml_node> pathB = PathTo(b);
    size_t level = 0;
    while (level < pathA.size() && level < pathB.size() && pathA[level] == pathB[level]) ++level;
    if (level == pathA.size()) return true;  // a holds b
    if (level == pathB.size()) return false;
    return SiblingPrecedes(pathA[level], pathB[level]);
}

NodeSet NodesOf(pugi::xml_node first, pugi::xml_node last) {
    NodeSet nodes;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        AddSubtree(node, nodes);
        if (node == last) break;
    }
    return nodes;
}

}  // namespace engine::wordedit
