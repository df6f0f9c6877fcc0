#include "engine/wordedit/FieldFinder.h"

#include <cstring>

namespace engine::wordedit {

std::vector<WordField> FieldFinder::In(pugi::xml_node scope) {
    FieldFinder finder;
    finder.Visit(scope);
    return finder.Found();
}

std::vector<WordField> FieldFinder::InRange(pugi::xml_node first, pugi::xml_node last) {
    FieldFinder finder;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        finder.VisitNode(node);
        if (node == last) break;
    }
    return finder.Found();
}

std::vector<WordField> FieldFinder::Found() {
    std::vector<WordField> fields;
    for (std::optional<WordField>& field : m_found) {
        if (field) fields.push_back(std::move(*field));  // a begin without an end is no field
    }
    return fields;
}

void FieldFinder::Visit(pugi::xml_node element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) VisitNode(child);
}

void FieldFinder::VisitNode(pugi::xml_node node) {
    if (node.type() != pugi::node_element) return;
    if (std::strcmp(node.name(), "w:r") == 0) {
        VisitRun(node);
        return;
    }
    if (std::strcmp(node.name(), "w:fldSimple") == 0) m_found.emplace_back(WordField::Simple(node));
    Visit(node);
}

void FieldFinder::VisitRun(pugi::xml_node run) {
    for (pugi::xml_node child = run.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "w:instrText") == 0) {
            if (!m_open.empty() && !m_open.back().separate &&
                (m_open.back().codeRuns.empty() || m_open.back().codeRuns.back() != run)) {
                m_open.back().codeRuns.push_back(run);
            }
            continue;
        }
        if (std::strcmp(child.name(), "w:fldChar") != 0) continue;
        const char* type = child.attribute("w:fldCharType").value();
        if (std::strcmp(type, "begin") == 0) {
            m_open.push_back({m_found.size(), run, {}, {}});
            m_found.emplace_back();
        } else if (std::strcmp(type, "separate") == 0 && !m_open.empty()) {
            m_open.back().separate = run;
        } else if (std::strcmp(type, "end") == 0 && !m_open.empty()) {
            Open& open = m_open.back();
            m_found[open.slot] = WordField::Complex(open.begin, std::move(open.codeRuns), open.separate, run);
            m_open.pop_back();
        }
    }
}

}  // namespace engine::wordedit
