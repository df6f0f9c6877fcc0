#include "engine/docx/ShapeAssembler.h"

namespace engine::docx {

namespace {

bool HoldsText(const QString& text) {
    for (QChar character : text) {
        if (character != u'\r') {
            return true;
        }
    }
    return false;
}

}  // namespace

void ShapeAssembler::BeginPlacement(bool floating) { m_placements.push_back({floating, false}); }

void ShapeAssembler::EndPlacement() {
    if (m_placements.empty()) {
        return;
    }
    const Placement placement = m_placements.back();
    m_placements.pop_back();
    if (!placement.holdsShape) {
        WordShape picture;
        picture.type = kWordShapePicture;
        Place(std::move(picture), placement.floating, false);
    }
}

void ShapeAssembler::BeginShape(int type, std::optional<bool> floating) {
    const bool inGroup = !m_open.empty() && m_open.back().shape.type == kWordShapeGroup;
    OpenShape open;
    open.shape.type = type;
    if (!inGroup && !m_placements.empty()) {
        m_placements.back().holdsShape = true;
        open.floating = floating.value_or(m_placements.back().floating);
    } else {
        open.floating = floating.value_or(false);
    }
    m_open.push_back(std::move(open));
}

void ShapeAssembler::EndShape() {
    if (m_open.empty()) {
        return;
    }
    OpenShape open = std::move(m_open.back());
    m_open.pop_back();
    WordShape& shape = open.shape;
    shape.hasText = HoldsText(shape.text);
    if (shape.type == kWordShapeAutoShape && !shape.hasText && open.hasImage) {
        shape.type = kWordShapePicture;
    }
    const bool carriesText = shape.hasText || open.itemCarriesText;
    if (!m_open.empty() && m_open.back().shape.type == kWordShapeGroup) {
        m_open.back().itemCarriesText = m_open.back().itemCarriesText || carriesText;
        m_open.back().shape.groupItems.push_back(std::move(shape));
        return;
    }
    Place(std::move(shape), open.floating, carriesText);
}

void ShapeAssembler::AddObject(EmbeddedObjectPtr object, bool floating) {
    WordShape shape;
    shape.type = object->linked ? kWordShapeLinkedOle : kWordShapeEmbeddedOle;
    shape.ole = std::move(object);
    Place(std::move(shape), floating, false);
}

void ShapeAssembler::Place(WordShape shape, bool floating, bool carriesText) {
    const bool object = shape.type == kWordShapeEmbeddedOle || shape.type == kWordShapeLinkedOle;
    if (floating || carriesText) {
        m_floating.push_back(std::move(shape));
        return;
    }
    if (InTextBox()) {
        return;
    }
    WordInlineShape inlineShape;
    if (object) {
        inlineShape.type = shape.type == kWordShapeLinkedOle ? kInlineLinkedOle : kInlineEmbeddedOle;
        inlineShape.ole = std::move(shape.ole);
    }
    m_inline.push_back(std::move(inlineShape));
}

}  // namespace engine::docx
