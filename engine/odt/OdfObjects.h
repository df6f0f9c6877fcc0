#pragma once
#include <QString>

#include "engine/model/EmbeddedObject.h"

namespace engine::odt {

class OdfPackage;

// The object that a frame's draw:object or draw:object-ole names by its xlink:href.
//
// An object outside the package (a URL, a path leaving the package) is linked. An OLE object
// (draw:object-ole) is a compound file in the package: it keeps its stored class name and
// data. An OpenDocument sub-document (draw:object, such as "./Object 1") is a folder of the
// package: a text, spreadsheet or presentation takes the class name that the office suite
// gives such objects when it saves them for the other suite ("Word.Document.12",
// "Excel.Sheet.12", "PowerPoint.Show.12"), so that it is counted as an embedded document of
// that kind, and carries the package's bytes with its folder. Other sub-documents (charts,
// formulas) keep their media type as class name and carry no data: nothing counts them.
EmbeddedObjectPtr LoadOdfObject(const OdfPackage& package, const QString& href, bool oleObject);

}  // namespace engine::odt
