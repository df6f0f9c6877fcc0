#include "engine/odt/OdfShapes.h"

#include <type_traits>

#include "engine/drawingml/OfficeShapeTypes.h"

namespace engine::odt {

namespace {

// The type numbers of one object model for the kinds of shape the story reader gives.
struct ShapeTypes {
    int group;
    int picture;
    int textBox;
    int autoShape;
    int chart;
    int embeddedObject;
    int linkedObject;
};

constexpr ShapeTypes kSheetShapeTypes{kSheetShapeGroup,
                                      kSheetShapePicture,
                                      kSheetShapeTextBox,
                                      kSheetShapeAutoShape,
                                      kSheetShapeChart,
                                      drawingml::kOfficeShapeEmbeddedOle,
                                      drawingml::kOfficeShapeEmbeddedOle};
constexpr ShapeTypes kSlideShapeTypes{kSlideShapeGroup,     kSlideShapePicture,           kSlideShapeTextBox,
                                      kSlideShapeAutoShape, drawingml::kOfficeShapeChart, kSlideShapeEmbeddedOle,
                                      kSlideShapeLinkedOle};

int TypeOf(const WordShape& shape, const ShapeTypes& types) {
    switch (shape.type) {
        case kWordShapeGroup:
            return types.group;
        case kWordShapeEmbeddedOle:
        case kWordShapeLinkedOle:
            return IsChart(shape.ole)                  ? types.chart
                   : shape.type == kWordShapeLinkedOle ? types.linkedObject
                                                       : types.embeddedObject;
        case kWordShapePicture:
            return types.picture;
        case kWordShapeTextBox:
            return types.textBox;
        default:
            return types.autoShape;
    }
}

template <typename Shape>
Shape Convert(const WordShape& shape, const ShapeTypes& types) {
    Shape converted;
    converted.type = TypeOf(shape, types);
    converted.text = JoinParagraphs(shape.text, u'\r', false);
    for (const WordShape& item : shape.groupItems) {
        converted.groupItems.push_back(Convert<Shape>(item, types));
    }
    if constexpr (std::is_same_v<Shape, SlideShape>) {
        converted.hasTextFrame = shape.hasText;
        converted.ole = shape.ole;
    }
    return converted;
}

}  // namespace

QString JoinParagraphs(const QString& storyText, QChar separator, bool lineBreaksToo) {
    QString text = storyText.endsWith(u'\r') ? storyText.chopped(1) : storyText;
    for (QChar& character : text) {
        if (character == u'\r' || (lineBreaksToo && character == u'\v')) {
            character = separator;
        }
    }
    return text;
}

bool IsChart(const EmbeddedObjectPtr& object) {
    return object && object->progId == u"application/vnd.oasis.opendocument.chart";
}

SheetShape ToSheetShape(const WordShape& shape) { return Convert<SheetShape>(shape, kSheetShapeTypes); }

SlideShape ToSlideShape(const WordShape& shape) { return Convert<SlideShape>(shape, kSlideShapeTypes); }

}  // namespace engine::odt
