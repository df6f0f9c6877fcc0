#include "engine/drawingml/ShapeTree.h"

#include "engine/drawingml/TextBody.h"
#include "engine/xml/XmlReading.h"

namespace engine::drawingml {

namespace {

using Kind = DrawingShape::Kind;

// Extensions whose mc:Choice branches hold shapes this reader understands (drawing, slide and
// sheet extensions, VML-backed OLE objects, the newer chart types).
const QStringList kUnderstoodPrefixes = {"a14", "p14", "p15", "x14", "x15", "v", "cx", "cx1", "cx2", "cx4"};

class ShapeTreeReader {
public:
    explicit ShapeTreeReader(xml::XmlStreamReader& reader) : m_reader(reader) {}

    void ReadChildren(int depth, std::vector<DrawingShape>& shapes) {
        while (xml::NextChild(m_reader)) {
            ReadItem(depth, shapes);
        }
    }

private:
    void ReadItem(int depth, std::vector<DrawingShape>& shapes) {
        xml::CheckNesting(depth);
        if (xml::Is(m_reader, u"sp")) {
            shapes.push_back(ReadShape(Kind::Shape, depth));
        } else if (xml::Is(m_reader, u"grpSp")) {
            shapes.push_back(ReadShape(Kind::Group, depth + 1));
        } else if (xml::Is(m_reader, u"pic")) {
            shapes.push_back(ReadShape(Kind::Picture, depth));
        } else if (xml::Is(m_reader, u"cxnSp")) {
            shapes.push_back(ReadShape(Kind::Connector, depth));
        } else if (xml::Is(m_reader, u"graphicFrame") || xml::Is(m_reader, u"contentPart")) {
            shapes.push_back(ReadShape(Kind::Other, depth));  // a graphic frame learns its kind from its data
        } else if (IsAnchor()) {
            ReadChildren(depth + 1, shapes);  // a spreadsheet anchor only places the shape it holds
        } else if (xml::Is(m_reader, u"AlternateContent")) {
            xml::ReadAlternateContent(m_reader, kUnderstoodPrefixes, [&] { ReadItem(depth + 1, shapes); });
        } else {
            m_reader.skipCurrentElement();
        }
    }

    bool IsAnchor() const {
        return xml::Is(m_reader, u"twoCellAnchor") || xml::Is(m_reader, u"oneCellAnchor") ||
               xml::Is(m_reader, u"absoluteAnchor");
    }

    // Reads sp, grpSp, pic, cxnSp and graphicFrame alike: their parts share local names.
    DrawingShape ReadShape(Kind kind, int depth) {
        DrawingShape shape;
        shape.kind = kind;
        while (xml::NextChild(m_reader)) {
            if (m_reader.name().startsWith(u"nv")) {
                ReadNonVisualProperties(shape);
            } else if (xml::Is(m_reader, u"txBody")) {
                shape.hasTextBody = true;
                shape.text = ReadTextBody(m_reader);
            } else if (xml::Is(m_reader, u"graphic")) {
                ReadGraphic(shape, depth);
            } else if (kind == Kind::Group) {
                ReadItem(depth, shape.children);
            } else {
                m_reader.skipCurrentElement();
            }
        }
        return shape;
    }

    void ReadNonVisualProperties(DrawingShape& shape) {
        while (xml::NextChild(m_reader)) {
            if (xml::Is(m_reader, u"cNvPr")) {
                shape.name = xml::Attribute(m_reader, u"name");
                shape.legacyMirror = xml::ReadToEndFinding(m_reader, u"compatExt");
                continue;
            } else if (xml::Is(m_reader, u"cNvSpPr")) {
                shape.textBox = xml::IsTrue(xml::Attribute(m_reader, u"txBox"));
            } else if (xml::Is(m_reader, u"nvPr")) {
                while (xml::NextChild(m_reader)) {
                    shape.placeholder = shape.placeholder || xml::Is(m_reader, u"ph");
                    m_reader.skipCurrentElement();
                }
                continue;
            }
            m_reader.skipCurrentElement();
        }
    }

    void ReadGraphic(DrawingShape& shape, int depth) {
        while (xml::NextChild(m_reader)) {
            if (!xml::Is(m_reader, u"graphicData")) {
                m_reader.skipCurrentElement();
                continue;
            }
            shape.kind = KindOfGraphic(xml::Attribute(m_reader, u"uri"));
            while (xml::NextChild(m_reader)) {
                ReadGraphicContent(shape, depth);
            }
        }
    }

    static Kind KindOfGraphic(const QString& uri) {
        if (uri.endsWith(u"/chart") || uri.contains(u"chartex")) {
            return Kind::Chart;
        }
        if (uri.endsWith(u"/diagram")) {
            return Kind::Diagram;
        }
        if (uri.endsWith(u"/table")) {
            return Kind::Table;
        }
        return uri.endsWith(u"/ole") ? Kind::OleObject : Kind::Other;
    }

    void ReadGraphicContent(DrawingShape& shape, int depth) {
        xml::CheckNesting(depth);
        if (xml::Is(m_reader, u"tbl")) {
            shape.kind = Kind::Table;
            ReadTable(shape);
        } else if (xml::Is(m_reader, u"oleObj")) {
            shape.kind = Kind::OleObject;
            ReadOleObject(shape);
        } else if (xml::Is(m_reader, u"relIds")) {
            shape.diagramDataRelationshipId = xml::RelationshipAttribute(m_reader, u"dm");
            m_reader.skipCurrentElement();
        } else if (xml::Is(m_reader, u"AlternateContent")) {
            xml::ReadAlternateContent(m_reader, kUnderstoodPrefixes, [&] { ReadGraphicContent(shape, depth + 1); });
        } else {
            m_reader.skipCurrentElement();
        }
    }

    void ReadTable(DrawingShape& table) {
        while (xml::NextChild(m_reader)) {
            if (!xml::Is(m_reader, u"tr")) {
                m_reader.skipCurrentElement();
                continue;
            }
            std::vector<DrawingShape>& row = table.tableRows.emplace_back();
            while (xml::NextChild(m_reader)) {
                if (xml::Is(m_reader, u"tc")) {
                    row.push_back(ReadTableCell());
                } else {
                    m_reader.skipCurrentElement();
                }
            }
        }
    }

    DrawingShape ReadTableCell() {
        DrawingShape cell;
        cell.hasTextBody = true;  // every cell has a text frame, even an empty one
        while (xml::NextChild(m_reader)) {
            if (xml::Is(m_reader, u"txBody")) {
                cell.text = ReadTextBody(m_reader);
            } else {
                m_reader.skipCurrentElement();
            }
        }
        return cell;
    }

    void ReadOleObject(DrawingShape& shape) {
        shape.oleProgId = xml::Attribute(m_reader, u"progId");
        shape.oleRelationshipId = xml::RelationshipAttribute(m_reader, u"id");
        while (xml::NextChild(m_reader)) {
            shape.oleLinked = shape.oleLinked || xml::Is(m_reader, u"link");
            m_reader.skipCurrentElement();
        }
    }

    xml::XmlStreamReader& m_reader;
};

}  // namespace

std::vector<DrawingShape> ReadShapeTree(xml::XmlStreamReader& reader) {
    std::vector<DrawingShape> shapes;
    ShapeTreeReader(reader).ReadChildren(0, shapes);
    return shapes;
}

}  // namespace engine::drawingml
