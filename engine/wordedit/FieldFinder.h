#pragma once
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "engine/wordedit/WordField.h"

namespace engine::wordedit {

// The fields that start among some nodes, in the order of their start, both simple and
// complex, nested ones included. A complex field's begin, separate and end marks are paired
// with a stack, so a field inside another's code or result is its own item; a begin without
// its end among the nodes is no field.
class FieldFinder {
public:
    // Among the descendants of scope.
    static std::vector<WordField> In(pugi::xml_node scope);
    // Among the siblings first to last (both included) and their descendants.
    static std::vector<WordField> InRange(pugi::xml_node first, pugi::xml_node last);

private:
    std::vector<WordField> Found();
    void Visit(pugi::xml_node element);
    void VisitNode(pugi::xml_node node);
    void VisitRun(pugi::xml_node run);

    struct Open {
        size_t slot;
        pugi::xml_node begin;
        std::vector<pugi::xml_node> codeRuns;
        pugi::xml_node separate;
    };
    std::vector<std::optional<WordField>> m_found;
    std::vector<Open> m_open;
};

}  // namespace engine::wordedit
