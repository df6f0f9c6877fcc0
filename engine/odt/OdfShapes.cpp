#include "engine/odt/OdfShapes.h"

#include "engine/drawingml/OfficeShapeTypes.h"

namespace engine::odt {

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

SheetShape ToSheetShape(const WordShape& shape) {
    SheetShape sheetShape;
    switch (shape.type) {
        case kWordShapeGroup:
            sheetShape.type = kSheetShapeGroup;
            for (const WordShape& item : shape.groupItems) {
                sheetShape.groupItems.push_back(ToSheetShape(item));
            }
            return sheetShape;
        case kWordShapeEmbeddedOle:
        case kWordShapeLinkedOle:
            sheetShape.type = IsChart(shape.ole) ? kSheetShapeChart : drawingml::kOfficeShapeEmbeddedOle;
            return sheetShape;
        case kWordShapePicture:
            sheetShape.type = kSheetShapePicture;
            return sheetShape;
        case kWordShapeTextBox:
            sheetShape.type = kSheetShapeTextBox;
            break;
        default:
            sheetShape.type = kSheetShapeAutoShape;
            break;
    }
    sheetShape.text = JoinParagraphs(shape.text, u'\r', false);
    return sheetShape;
}

SlideShape ToSlideShape(const WordShape& shape) {
    SlideShape slideShape;
    switch (shape.type) {
        case kWordShapeGroup:
            slideShape.type = kSlideShapeGroup;
            for (const WordShape& item : shape.groupItems) {
                slideShape.groupItems.push_back(ToSlideShape(item));
            }
            return slideShape;
        case kWordShapeEmbeddedOle:
        case kWordShapeLinkedOle:
            slideShape.type = IsChart(shape.ole)                  ? drawingml::kOfficeShapeChart
                              : shape.type == kWordShapeLinkedOle ? kSlideShapeLinkedOle
                                                                  : kSlideShapeEmbeddedOle;
            slideShape.ole = shape.ole;
            return slideShape;
        case kWordShapePicture:
            slideShape.type = kSlideShapePicture;
            return slideShape;
        case kWordShapeTextBox:
            slideShape.type = kSlideShapeTextBox;
            break;
        default:
            slideShape.type = kSlideShapeAutoShape;
            break;
    }
    slideShape.hasTextFrame = shape.hasText;
    slideShape.text = JoinParagraphs(shape.text, u'\r', false);
    return slideShape;
}

}  // namespace engine::odt
