#pragma once
#include <vector>

#include "engine/model/WordModel.h"

namespace engine::docx {

// Builds the shapes of one story from the drawing elements met while it is read: groups
// collect their items, a finished shape goes to the floating or the inline list by its
// placement, and text boxes met inside a text box's text are listed beside it, each once.
//
// Placement: a floating shape (DrawingML anchor, absolutely positioned VML) is a floating
// shape of the story. An inline drawing that carries text (a text box or a group holding
// one) is listed with the floating shapes too, since only those have their text counted;
// other inline drawings (pictures, charts, lines) are inline shapes. Inline drawings and
// objects inside a text box belong to no list, as in the word processor, whose inline
// shapes are those of the main text only.
class ShapeAssembler {
public:
    // wp:anchor (floating) or wp:inline; a placement that ends without a shape in it
    // (a chart, a diagram, ink) is a picture.
    void BeginPlacement(bool floating);
    void EndPlacement();

    // A shape element begins. VML shapes say themselves whether they float; DrawingML
    // shapes take their placement's.
    void BeginShape(int type, std::optional<bool> floating = std::nullopt);
    bool InShape() const { return !m_open.empty(); }
    WordShape& Current() { return m_open.back().shape; }
    void MarkHasImage() { m_open.back().hasImage = true; }
    void EndShape();
    // Nesting of open shapes, groups and text boxes counted alike.
    int Depth() const { return static_cast<int>(m_open.size()); }

    // An OLE object of the text: a floating shape or an inline shape.
    void AddObject(EmbeddedObjectPtr object, bool floating);

    std::vector<WordShape> TakeFloating() { return std::move(m_floating); }
    std::vector<WordInlineShape> TakeInline() { return std::move(m_inline); }

private:
    struct OpenShape {
        WordShape shape;
        bool floating = false;
        bool hasImage = false;
        bool itemCarriesText = false;  // groups: some item, however deep, holds text
    };
    struct Placement {
        bool floating = false;
        bool holdsShape = false;
    };

    bool InTextBox() const { return !m_open.empty(); }
    void Place(WordShape shape, bool floating, bool carriesText);

    std::vector<OpenShape> m_open;
    std::vector<Placement> m_placements;
    std::vector<WordShape> m_floating;
    std::vector<WordInlineShape> m_inline;
};

}  // namespace engine::docx
