#pragma once
#include <QString>
#include <optional>

#include "engine/model/EmbeddedObject.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {
class OpcPackage;
}

namespace engine::docx {

// An OLE object as a w:object element describes it: its class, the relationship to its data
// (or, when linked, to its source) and whether its picture floats on the page.
struct OleObjectElement {
    QString progId;
    QString relationshipId;
    bool linked = false;
    bool floating = false;

    // Reads the w:object element the reader stands on, to its end: the VML form
    // (v:shape with o:OLEObject) and the newer one (w:drawing with w:objectEmbed or
    // w:objectLink). Nothing when it holds no OLE object (an ActiveX control, say).
    static std::optional<OleObjectElement> Read(xml::XmlStreamReader& reader);

    // The object with its stored data, taken from the part that the relationship of the
    // part holding the element names; linked objects and missing parts carry no data.
    EmbeddedObjectPtr Load(const OpcPackage& package, const QString& partName) const;
};

}  // namespace engine::docx
