#include "engine/wordedit/DocumentFields.h"

#include <algorithm>
#include <stdexcept>

#include "engine/DocumentError.h"
#include "engine/wordedit/FieldFinder.h"

namespace engine::wordedit {

namespace {

// The nodes a field occupies from its start to its end.
NodeSet NodesOfField(const WordField& field) { return NodesOf(field.Start(), field.Last()); }

}  // namespace

DocumentFields::DocumentFields(pugi::xml_node scope, std::function<void(const NodeSet&)> removing)
    : m_removing(std::move(removing)) {
    for (WordField& field : FieldFinder::In(scope)) {
        auto entry = std::make_shared<FieldEntry>(FieldEntry{std::move(field)});
        m_byStart.emplace(entry->field.Start().internal_object(), entry);
        m_fields.push_back(std::move(entry));
    }
}

const FieldRef& DocumentFields::Item(int index) const {
    if (index < 1 || index > Count()) throw std::out_of_range("no field with this index");
    return m_fields[size_t(index - 1)];
}

std::vector<FieldRef> DocumentFields::Within(pugi::xml_node first, pugi::xml_node last) const {
    std::vector<FieldRef> fields;
    for (const WordField& found : FieldFinder::InRange(first, last)) {
        const auto entry = m_byStart.find(found.Start().internal_object());
        if (entry != m_byStart.end()) fields.push_back(entry->second);
    }
    return fields;
}

void DocumentFields::Forget(const NodeSet& nodes) {
    std::erase_if(m_fields, [&](const FieldRef& entry) {
        const std::vector<pugi::xml_node> own = entry->field.Nodes();
        if (std::none_of(own.begin(), own.end(),
                         [&](pugi::xml_node node) { return nodes.contains(node.internal_object()); }))
            return false;
        entry->alive = false;
        m_byStart.erase(entry->field.Start().internal_object());
        return true;
    });
}

void DocumentFields::Add(pugi::xml_node first, pugi::xml_node last) {
    std::vector<WordField> found = FieldFinder::InRange(first, last);
    if (found.empty()) return;
    // The new fields go after the last field that starts before them; searched from the end,
    // as new content mostly follows the fields met so far (a report's next row).
    auto position = m_fields.end();
    while (position != m_fields.begin() && !Precedes((*(position - 1))->field.Start(), first)) --position;
    std::vector<FieldRef> entries;
    for (WordField& field : found) {
        auto entry = std::make_shared<FieldEntry>(FieldEntry{std::move(field)});
        m_byStart[entry->field.Start().internal_object()] = entry;
        entries.push_back(std::move(entry));
    }
    m_fields.insert(position, entries.begin(), entries.end());
}

void DocumentFields::Removing(const NodeSet& nodes) {
    Forget(nodes);
    if (m_removing) m_removing(nodes);
}

void DocumentFields::RequireAlive(const FieldRef& field) {
    if (!field || !field->alive) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The field is no longer in the document."));
    }
}

void DocumentFields::SetCode(const FieldRef& field, const QString& code) {
    RequireAlive(field);
    // Only the field's own emptied code runs go, which no other field refers to.
    field->field.SetCode(code);
}

void DocumentFields::Delete(const FieldRef& field) {
    RequireAlive(field);
    field->field.RequireChangeable();
    Removing(NodesOfField(field->field));
    field->field.Delete();
}

void DocumentFields::ReplaceByText(const FieldRef& field, const QString& text) {
    RequireAlive(field);
    field->field.RequireChangeable();
    Removing(NodesOfField(field->field));
    field->field.ReplaceByText(text);
}

void DocumentFields::SetResult(const FieldRef& field, const QString& text) {
    RequireAlive(field);
    field->field.RequireChangeable();
    // Fields shown inside the old result go with it.
    const auto [first, last] = field->field.ResultNodes();
    if (first) Removing(NodesOf(first, last));
    field->field.SetResult(text);
}

}  // namespace engine::wordedit
