#include "engine/wordedit/FieldCollection.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/wordedit/FieldCode.h"

namespace engine::wordedit {

namespace {

// Walks the scope in document order and pairs the begin, separate and end marks of complex
// fields with a stack, so that a field inside another field's code or result is its own item.
class FieldFinder {
public:
    std::vector<WordField> Find(pugi::xml_node scope) {
        Visit(scope);
        std::vector<WordField> fields;
        for (std::optional<WordField>& field : m_found) {
            if (field) fields.push_back(std::move(*field));  // a begin without an end is no field
        }
        return fields;
    }

private:
    struct Open {
        size_t slot;
        pugi::xml_node begin;
        std::vector<pugi::xml_node> codeRuns;
        pugi::xml_node separate;
    };

    void Visit(pugi::xml_node element) {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "w:fldSimple") == 0) {
                m_found.emplace_back(WordField::Simple(child));
            } else if (std::strcmp(child.name(), "w:r") == 0) {
                VisitRun(child);
                continue;
            }
            Visit(child);
        }
    }

    void VisitRun(pugi::xml_node run) {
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

    std::vector<std::optional<WordField>> m_found;
    std::vector<Open> m_open;
};

}  // namespace

FieldCollection::FieldCollection(pugi::xml_node scope) : m_scope(scope) { Find(); }

const WordField& FieldCollection::Item(int index) const {
    if (index < 1 || index > Count()) throw std::out_of_range("no field with this index");
    return m_fields[size_t(index - 1)];
}

void FieldCollection::SetCode(int index, const QString& code) {
    Item(index).SetCode(code);
    Find();
}

void FieldCollection::Delete(int index) {
    Item(index).Delete();
    Find();
}

void FieldCollection::ReplaceByText(int index, const QString& text) {
    Item(index).ReplaceByText(text);
    Find();
}

void FieldCollection::UpdateFields() {
    // Found again after each one: a result replaced may have held fields of its own.
    for (int index = 1; index <= Count(); ++index) {
        const WordField& field = Item(index);
        if (field.Type() != kFieldMergeField) continue;
        field.SetResult(QStringLiteral("\u00AB%1\u00BB").arg(MergeFieldName(field.Code())));
        Find();
    }
}

void FieldCollection::Find() { m_fields = FieldFinder().Find(m_scope); }

}  // namespace engine::wordedit
