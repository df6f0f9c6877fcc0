#pragma once
#include <QString>
#include <pugixml.hpp>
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

private:
    // Changes go through FieldCollection, which finds its fields again afterwards: they
    // remove nodes that this field or others still refer to.
    friend class FieldCollection;

    // Replaces the whole code text; the field keeps its result until it is updated.
    void SetCode(const QString& code) const;
    void Delete() const;
    // Puts a run holding text where the field was, formatted like the field's shown result
    // (or its code when it shows none).
    void ReplaceByText(const QString& text) const;
    // Makes text the field's shown result, formatted the same way.
    void SetResult(const QString& text) const;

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
