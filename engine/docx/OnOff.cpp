#include "engine/docx/OnOff.h"

#include "engine/xml/XmlReading.h"

namespace engine::docx {

bool IsOn(const xml::XmlStreamReader& reader) {
    const QString value = xml::Attribute(reader, u"val");
    return value.isEmpty() || xml::IsTrue(value);
}

bool IsOn(const xml::XmlStreamReader& reader, QStringView attribute) {
    return xml::IsTrue(xml::Attribute(reader, attribute));
}

}  // namespace engine::docx
