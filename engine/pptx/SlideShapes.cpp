#include "engine/pptx/SlideShapes.h"

#include <algorithm>

#include "engine/drawingml/DiagramText.h"
#include "engine/drawingml/OfficeShapeTypes.h"
#include "engine/drawingml/ShapeTree.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::pptx {

namespace {

using drawingml::DrawingShape;

std::vector<DrawingShape> ReadShapeTreeOf(const QByteArray& xml, const QString& partName, QStringView rootName) {
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, rootName, partName);
    std::vector<DrawingShape> shapes;
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"cSld")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"spTree")) {
                shapes = drawingml::ReadShapeTree(reader);
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    xml::ThrowIfError(reader, partName);
    return shapes;
}

// Gives drawing shapes the presentation's type numbers and loads the data of OLE objects.
class SlideShapeMapper {
public:
    SlideShapeMapper(const OpcPackage& package, const QString& partName) : m_package(package), m_partName(partName) {}

    SlideShape Map(const DrawingShape& drawing) const {
        SlideShape shape;
        shape.name = drawing.name;
        shape.hasTextFrame = drawing.hasTextBody;
        shape.text = drawing.text;
        shape.type = TypeOf(drawing);
        for (const DrawingShape& child : drawing.children) {
            shape.groupItems.push_back(Map(child));
        }
        for (const std::vector<DrawingShape>& row : drawing.tableRows) {
            std::vector<SlideShape>& cells = shape.tableRows.emplace_back();
            for (const DrawingShape& cell : row) {
                cells.push_back(Map(cell));
            }
        }
        if (drawing.kind == DrawingShape::Kind::OleObject) {
            shape.ole = OleObjectOf(drawing);
            shape.type = shape.ole->linked ? kSlideShapeLinkedOle : kSlideShapeEmbeddedOle;
        }
        if (drawing.kind == DrawingShape::Kind::Diagram) {
            // The presentation application counts a diagram's text with the slide's.
            shape.text = drawingml::DiagramTextOf(m_package, m_partName, drawing.diagramDataRelationshipId);
            shape.hasTextFrame = !shape.text.isEmpty();
        }
        return shape;
    }

private:
    static int TypeOf(const DrawingShape& drawing) {
        switch (drawing.kind) {
            case DrawingShape::Kind::Shape:
                return drawing.placeholder ? kSlideShapePlaceholder
                       : drawing.textBox   ? kSlideShapeTextBox
                                           : kSlideShapeAutoShape;
            case DrawingShape::Kind::Group:
                return kSlideShapeGroup;
            case DrawingShape::Kind::Picture:
                return drawing.placeholder ? kSlideShapePlaceholder : kSlideShapePicture;
            case DrawingShape::Kind::Table:
                return kSlideShapeTable;
            case DrawingShape::Kind::Chart:
                return drawingml::kOfficeShapeChart;
            case DrawingShape::Kind::Connector:
                return drawingml::kOfficeShapeLine;
            case DrawingShape::Kind::Diagram:
                return drawingml::kOfficeShapeSmartArt;
            case DrawingShape::Kind::OleObject:
                return kSlideShapeEmbeddedOle;
            case DrawingShape::Kind::Other:
                break;
        }
        return drawingml::kOfficeShapeUnknown;
    }

    EmbeddedObjectPtr OleObjectOf(const DrawingShape& drawing) const {
        auto object = std::make_shared<EmbeddedObject>();
        object->progId = drawing.oleProgId;
        object->linked = drawing.oleLinked;
        const OpcPackage::Relationship* relationship =
            m_package.RelationshipOfId(m_partName, drawing.oleRelationshipId);
        if (relationship == nullptr) {
            return object;
        }
        object->linked = object->linked || relationship->external;
        if (!object->linked) {
            object->data = m_package.Zip().TryReadShared(relationship->target).value_or(QByteArray());
        }
        return object;
    }

    const OpcPackage& m_package;
    const QString& m_partName;
};

}  // namespace

std::vector<SlideShape> ReadSlideShapes(const OpcPackage& package, const QString& partName, QStringView rootName) {
    const std::vector<DrawingShape> drawings = ReadShapeTreeOf(package.Zip().Read(partName), partName, rootName);
    const SlideShapeMapper mapper(package, partName);
    std::vector<SlideShape> shapes;
    shapes.reserve(drawings.size());
    for (const DrawingShape& drawing : drawings) {
        shapes.push_back(mapper.Map(drawing));
    }
    return shapes;
}

}  // namespace engine::pptx
