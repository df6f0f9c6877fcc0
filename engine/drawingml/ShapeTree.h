#pragma once
#include <QString>
#include <vector>

#include "engine/xml/XmlStreamReader.h"

namespace engine::drawingml {

// A shape of a DrawingML shape tree (slide, notes page, spreadsheet drawing), before it is
// given the shape type numbers of one application's object model.
struct DrawingShape {
    enum class Kind { Shape, Group, Picture, Connector, Chart, Diagram, Table, OleObject, Other };

    Kind kind = Kind::Shape;
    QString name;
    bool textBox = false;       // drawn with the text box tool
    bool placeholder = false;   // takes its place and format from the layout
    bool legacyMirror = false;  // stands in for a legacy (VML) object: an OLE object or a form control
    bool hasTextBody = false;
    QString text;                                      // see ReadTextBody
    std::vector<DrawingShape> children;                // of a group
    std::vector<std::vector<DrawingShape>> tableRows;  // of a table: one shape per cell, row by row
    QString oleProgId;                                 // of an OLE object
    QString oleRelationshipId;                         // its data, relative to the tree's part
    bool oleLinked = false;
    QString diagramDataRelationshipId;  // of a SmartArt diagram: its data model (dgm:relIds r:dm)
};

// Reads the shapes among the children of the element the reader stands on (a shape tree, a
// group, a spreadsheet drawing or one of its anchors) to its end, in document order. Groups
// deeper than limits::kMaxNesting throw DocumentError.
std::vector<DrawingShape> ReadShapeTree(xml::XmlStreamReader& reader);

}  // namespace engine::drawingml
