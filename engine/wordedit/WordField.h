#pragma once
#include <QString>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace engine::wordedit {

// One field of an editable word-processing part: a simple field element with its shown runs,
// or the runs of a complex field (begin, code runs, optional separate and shown result, end).
class WordField {
public:
    static WordField Simple(pugi::xml_node fieldElement);
    static WordField Complex(pugi::xml_node beginRun, std::vector<pugi::xml_node> codeRuns, pugi::xml_node separateRun,
                             pugi::xml_node endRun);

    int Type() const;
    QString Code() const;
    // The first node of the field: where it sits in the document.
    pugi::xml_node Start() const { return m_simple ? m_simple : m_begin; }
    // The last node: the simple field element or the run with the end mark.
    pugi::xml_node Last() const { return m_simple ? m_simple : m_end; }
    // The nodes this field refers to: its element, or its marks and code runs.
    std::vector<pugi::xml_node> Nodes() const;
    // Whether the field's result lies among the nodes from its start to its end, so that it
    // can be changed (DocumentError otherwise).
    void RequireChangeable() const { RequireOneParent(m_begin, m_end); }
    // The siblings holding the shown result (null when it shows none).
    std::pair<pugi::xml_node, pugi::xml_node> ResultNodes() const;

private:
    // Changes go through FieldCollection, which finds its fields again afterwards: they
    // remove nodes that this field or others still refer to.
    friend class FieldCollection;
    friend class DocumentFields;

    // Replaces the whole code text; the field keeps its result until it is updated. The
    // field's own nodes follow the change.
    void SetCode(const QString& code);
    void Delete() const;
    // Puts a run holding text where the field was, formatted like the field's shown result
    // (or its code when it shows none).
    void ReplaceByText(const QString& text) const;
    // Makes text the field's shown result, formatted the same way.
    void SetResult(const QString& text);

    WordField() = default;
    // The run properties a text put in the field's place takes over, or none.
    pugi::xml_node Format() const;
    // Throws DocumentError when the complex field's runs do not share one parent (such as
    // a field spanning paragraphs), which the editor does not change.
    void RequireOneParent(pugi::xml_node first, pugi::xml_node last) const;

    pugi::xml_node m_simple;  // w:fldSimple, or null for a complex field
    pugi::xml_node m_begin;
    std::vector<pugi::xml_node> m_codeRuns;
    pugi::xml_node m_separate;  // null when the field shows no result
    pugi::xml_node m_end;
};

}  // namespace engine::wordedit
