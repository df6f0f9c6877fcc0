#include "engine/docx/SectionProperties.h"

#include "engine/docx/OnOff.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

namespace {

// Index of a header or footer reference by its w:type; the default when the type is missing.
int ReferenceIndex(QStringView type) {
    if (type == u"first") {
        return 1;
    }
    if (type == u"even") {
        return 2;
    }
    return 0;
}

}  // namespace

SectionProperties SectionProperties::Read(xml::XmlStreamReader& reader) {
    SectionProperties section;
    while (xml::NextChild(reader)) {
        const bool header = xml::Is(reader, u"headerReference");
        if (header || xml::Is(reader, u"footerReference")) {
            std::array<QString, 3>& ids = header ? section.headerIds : section.footerIds;
            ids[ReferenceIndex(xml::Attribute(reader, u"type"))] = xml::Attribute(reader, u"id");
        } else if (xml::Is(reader, u"titlePg")) {
            section.titlePage = IsOn(reader);
        }
        reader.skipCurrentElement();
    }
    return section;
}

}  // namespace engine::docx
