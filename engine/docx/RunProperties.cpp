#include "engine/docx/RunProperties.h"

#include "engine/docx/OnOff.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

RunProperties RunProperties::Read(xml::XmlStreamReader& reader) {
    RunProperties properties;
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"vanish")) {
            properties.vanish = IsOn(reader);
        } else if (xml::Is(reader, u"rStyle")) {
            properties.characterStyle = xml::Attribute(reader, u"val");
        }
        reader.skipCurrentElement();
    }
    return properties;
}

}  // namespace engine::docx
