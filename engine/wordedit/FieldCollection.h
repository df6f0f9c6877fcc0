#pragma once
#include <QString>
#include <pugixml.hpp>
#include <vector>

#include "engine/wordedit/WordField.h"

namespace engine::wordedit {

// The fields that start inside a part of a document (the body, a table row), in the order
// of their start, both simple and complex, nested ones included. Changes that remove nodes
// go through the collection, which then finds the fields again so items stay valid.
class FieldCollection {
public:
    explicit FieldCollection(pugi::xml_node scope);

    int Count() const { return static_cast<int>(m_fields.size()); }
    // 1-based, as the word processor's collections; throws std::out_of_range.
    const WordField& Item(int index) const;

    void SetCode(int index, const QString& code);
    void Delete(int index);
    void ReplaceByText(int index, const QString& text);
    // Gives every merge field the shown result «Name».
    void UpdateFields();

private:
    void Find();

    pugi::xml_node m_scope;
    std::vector<WordField> m_fields;
};

}  // namespace engine::wordedit
