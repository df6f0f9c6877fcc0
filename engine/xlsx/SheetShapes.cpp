#include "engine/xlsx/SheetShapes.h"

#include "engine/drawingml/DiagramText.h"
#include "engine/drawingml/OfficeShapeTypes.h"
#include "engine/drawingml/ShapeTree.h"
#include "engine/xlsx/RichText.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::xlsx {

namespace {

using drawingml::DrawingShape;

// Where the shapes of a drawing part find the parts they refer to.
struct DrawingPart {
    const OpcPackage& package;
    const QString& name;
};

SheetShape ToSheetShape(const DrawingShape& drawing, const DrawingPart& part) {
    SheetShape shape;
    if (drawing.legacyMirror) {
        // Form controls keep a caption in their text body; OLE objects have none.
        shape.type = drawing.hasTextBody ? drawingml::kOfficeShapeFormControl : drawingml::kOfficeShapeEmbeddedOle;
        return shape;
    }
    switch (drawing.kind) {
        case DrawingShape::Kind::Shape:
            shape.type = drawing.textBox ? kSheetShapeTextBox : kSheetShapeAutoShape;
            shape.text = drawing.text;
            break;
        case DrawingShape::Kind::Group:
            shape.type = kSheetShapeGroup;
            for (const DrawingShape& child : drawing.children) {
                shape.groupItems.push_back(ToSheetShape(child, part));
            }
            break;
        case DrawingShape::Kind::Picture:
            shape.type = kSheetShapePicture;
            break;
        case DrawingShape::Kind::Chart:
            shape.type = kSheetShapeChart;
            break;
        case DrawingShape::Kind::Connector:
            shape.type = drawingml::kOfficeShapeLine;
            break;
        case DrawingShape::Kind::Diagram:
            shape.type = drawingml::kOfficeShapeSmartArt;
            shape.text = drawingml::DiagramTextOf(part.package, part.name, drawing.diagramDataRelationshipId);
            break;
        case DrawingShape::Kind::OleObject:
            shape.type = drawingml::kOfficeShapeEmbeddedOle;
            break;
        case DrawingShape::Kind::Table:
        case DrawingShape::Kind::Other:
            shape.type = drawingml::kOfficeShapeUnknown;
            break;
    }
    return shape;
}

}  // namespace

std::vector<SheetShape> ReadDrawingShapes(const OpcPackage& package, const QByteArray& xml, const QString& partName) {
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, u"wsDr", partName);
    std::vector<SheetShape> shapes;
    for (const DrawingShape& drawing : drawingml::ReadShapeTree(reader)) {
        shapes.push_back(ToSheetShape(drawing, {package, partName}));
    }
    xml::ThrowIfError(reader, partName);
    return shapes;
}

std::vector<SheetShape> ReadCommentShapes(const QByteArray& xml, const QString& partName) {
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, u"comments", partName);
    std::vector<SheetShape> shapes;
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"commentList")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (!xml::Is(reader, u"comment")) {
                reader.skipCurrentElement();
                continue;
            }
            SheetShape& comment = shapes.emplace_back();
            comment.type = kSheetShapeComment;
            while (xml::NextChild(reader)) {
                if (xml::Is(reader, u"text")) {
                    comment.text = ReadRichText(reader);
                } else {
                    reader.skipCurrentElement();
                }
            }
        }
    }
    xml::ThrowIfError(reader, partName);
    return shapes;
}

}  // namespace engine::xlsx
