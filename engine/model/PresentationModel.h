#pragma once
#include <QString>
#include <vector>

#include "engine/model/EmbeddedObject.h"

namespace engine {

// Shape type numbers of the presentation's object model.
enum SlideShapeType : int {
    kSlideShapeAutoShape = 1,
    kSlideShapeGroup = 6,
    kSlideShapeEmbeddedOle = 7,
    kSlideShapeLinkedOle = 10,
    kSlideShapePicture = 13,
    kSlideShapePlaceholder = 14,
    kSlideShapeTextBox = 17,
    kSlideShapeTable = 19,
};

struct SlideShape {
    int type = kSlideShapeAutoShape;
    QString name;
    bool hasTextFrame = false;
    QString text;  // paragraphs separated by '\r'
    std::vector<SlideShape> groupItems;
    std::vector<std::vector<SlideShape>> tableRows;  // cells, row by row, for tables
    EmbeddedObjectPtr ole;
};

struct Slide {
    std::vector<SlideShape> shapes;
    std::vector<SlideShape> notesShapes;  // shapes of the notes page
};

struct PresentationModel {
    std::vector<Slide> slides;  // in presentation order
};

}  // namespace engine
