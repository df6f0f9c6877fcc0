#include "engine/wordedit/WordField.h"

#include <cstring>

#include "engine/DocumentError.h"
#include "engine/wordedit/FieldCode.h"
#include "engine/wordedit/TextRun.h"

namespace engine::wordedit {

namespace {

// Removes the siblings from first to last, both included.
void RemoveSiblings(pugi::xml_node first, pugi::xml_node last) {
    pugi::xml_node parent = first.parent();
    for (pugi::xml_node node = first; node;) {
        const pugi::xml_node next = node.next_sibling();
        const bool done = node == last;
        parent.remove_child(node);
        if (done) break;
        node = next;
    }
}

bool IsRun(pugi::xml_node node) { return std::strcmp(node.name(), "w:r") == 0; }

// The run properties of the first run from first up to (not including) last that has them.
pugi::xml_node FirstFormat(pugi::xml_node first, pugi::xml_node last) {
    for (pugi::xml_node node = first; node && node != last; node = node.next_sibling()) {
        if (IsRun(node) && node.child("w:rPr")) return node.child("w:rPr");
    }
    return {};
}

}  // namespace

WordField WordField::Simple(pugi::xml_node fieldElement) {
    WordField field;
    field.m_simple = fieldElement;
    return field;
}

WordField WordField::Complex(pugi::xml_node beginRun, std::vector<pugi::xml_node> codeRuns, pugi::xml_node separateRun,
                             pugi::xml_node endRun) {
    WordField field;
    field.m_begin = beginRun;
    field.m_codeRuns = std::move(codeRuns);
    field.m_separate = separateRun;
    field.m_end = endRun;
    return field;
}

int WordField::Type() const { return FieldTypeOfCode(Code()); }

QString WordField::Code() const {
    if (m_simple) return QString::fromUtf8(m_simple.attribute("w:instr").value());
    QString code;
    for (const pugi::xml_node run : m_codeRuns) {
        for (const pugi::xml_node text : run.children("w:instrText")) code += QString::fromUtf8(text.child_value());
    }
    return code;
}

void WordField::SetCode(const QString& code) {
    const std::string utf8 = code.toStdString();
    if (m_simple) {
        pugi::xml_node simple = m_simple;  // a handle: the node changes, not this field
        pugi::xml_attribute instr = simple.attribute("w:instr");
        (instr ? instr : simple.append_attribute("w:instr")).set_value(utf8.c_str());
        return;
    }
    // The whole code goes into the first code run; the others lose their code text.
    pugi::xml_node first = m_codeRuns.empty() ? pugi::xml_node() : m_codeRuns.front();
    if (!first) {
        first = m_begin.parent().insert_child_after("w:r", m_begin);
        if (m_begin.child("w:rPr")) first.append_copy(m_begin.child("w:rPr"));
        m_codeRuns.push_back(first);
    }
    for (pugi::xml_node run : m_codeRuns) {
        while (pugi::xml_node text = run.child("w:instrText")) run.remove_child(text);
    }
    pugi::xml_node text = first.append_child("w:instrText");
    text.append_attribute("xml:space").set_value("preserve");
    text.text().set(utf8.c_str());
    std::erase_if(m_codeRuns, [&](pugi::xml_node run) {
        const pugi::xml_node only = run.first_child();
        if (run == first || (only && (only != run.child("w:rPr") || only.next_sibling()))) return false;
        run.parent().remove_child(run);
        return true;
    });
}

void WordField::Delete() const {
    if (m_simple) {
        m_simple.parent().remove_child(m_simple);
        return;
    }
    RequireOneParent(m_begin, m_end);
    RemoveSiblings(m_begin, m_end);
}

void WordField::ReplaceByText(const QString& text) const {
    RequireOneParent(m_begin, m_end);
    InsertTextRun(Start().parent(), Start(), Format(), text);
    Delete();
}

void WordField::SetResult(const QString& text) {
    const pugi::xml_node format = Format();
    // The copy is made before the runs it may come from are removed.
    pugi::xml_document kept;
    const pugi::xml_node keptFormat = format ? kept.append_copy(format) : pugi::xml_node();
    if (m_simple) {
        pugi::xml_node simple = m_simple;
        while (pugi::xml_node child = simple.first_child()) simple.remove_child(child);
        InsertTextRun(simple, {}, keptFormat, text);
        return;
    }
    RequireOneParent(m_begin, m_end);
    if (m_separate) {
        if (m_separate.next_sibling() != m_end) RemoveSiblings(m_separate.next_sibling(), m_end.previous_sibling());
    } else {
        m_separate = m_end.parent().insert_child_before("w:r", m_end);
        m_separate.append_child("w:fldChar").append_attribute("w:fldCharType").set_value("separate");
    }
    InsertTextRun(m_end.parent(), m_end, keptFormat, text);
}

std::vector<pugi::xml_node> WordField::Nodes() const {
    if (m_simple) return {m_simple};
    std::vector<pugi::xml_node> nodes = m_codeRuns;
    nodes.push_back(m_begin);
    nodes.push_back(m_end);
    if (m_separate) nodes.push_back(m_separate);
    return nodes;
}

std::pair<pugi::xml_node, pugi::xml_node> WordField::ResultNodes() const {
    if (m_simple) return {m_simple.first_child(), m_simple.last_child()};
    if (!m_separate || m_separate.next_sibling() == m_end) return {};
    return {m_separate.next_sibling(), m_end.previous_sibling()};
}

pugi::xml_node WordField::Format() const {
    if (m_simple) return FirstFormat(m_simple.first_child(), {});
    if (m_separate && m_separate.parent() == m_end.parent()) {
        if (const pugi::xml_node format = FirstFormat(m_separate.next_sibling(), m_end)) return format;
    }
    for (const pugi::xml_node run : m_codeRuns) {
        if (run.child("w:rPr")) return run.child("w:rPr");
    }
    return m_begin.child("w:rPr");
}

void WordField::RequireOneParent(pugi::xml_node first, pugi::xml_node last) const {
    if (m_simple) return;
    bool sameParent = first.parent() == last.parent();
    if (m_separate) sameParent = sameParent && m_separate.parent() == last.parent();
    if (!sameParent) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "A field that spans paragraphs or other elements cannot be changed."));
    }
}

}  // namespace engine::wordedit
