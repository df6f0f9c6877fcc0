#pragma once
#include <QString>

#include "engine/model/EmbeddedObject.h"

namespace engine {
class ZipArchive;
}

namespace engine::odt {

class OdfManifest;

// The object that a frame's draw:object or draw:object-ole names by its xlink:href.
//
// An object outside the package (a URL, a path leaving the package) is linked. An OLE object
// (draw:object-ole) is a compound file in the package: it keeps its stored class name and
// data. An OpenDocument sub-document (draw:object, such as "./Object 1") is a folder of the
// package, not a file the engine could open again: its class name is its media type
// ("application/vnd.oasis.opendocument.chart") and it carries no data, so that it counts
// nothing, as in the word processor, which shows such objects by their stored picture.
EmbeddedObjectPtr LoadOdfObject(const ZipArchive& zip, const OdfManifest& manifest, const QString& href,
                                bool oleObject);

}  // namespace engine::odt
