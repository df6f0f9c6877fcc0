#include "engine/docx/DocumentSettings.h"

#include "engine/docx/OnOff.h"
#include "engine/docx/RelatedPart.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

DocumentSettings DocumentSettings::Read(const OpcPackage& package, const QString& mainPart) {
    DocumentSettings settings;
    const std::optional<RelatedPart> part = RelatedPart::Read(package, mainPart, QStringLiteral("/settings"));
    if (!part) {
        return settings;
    }
    xml::XmlStreamReader reader(part->bytes);
    xml::EnterRoot(reader, u"settings", part->name);
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"evenAndOddHeaders")) {
            settings.evenAndOddHeaders = IsOn(reader);
        }
        reader.skipCurrentElement();
    }
    xml::ThrowIfError(reader, part->name);
    return settings;
}

}  // namespace engine::docx
