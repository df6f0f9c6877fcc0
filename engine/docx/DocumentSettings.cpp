#include "engine/docx/DocumentSettings.h"

#include <QXmlStreamReader>

#include "engine/docx/OnOff.h"
#include "engine/package/OpcPackage.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

DocumentSettings DocumentSettings::Read(const OpcPackage& package, const QString& mainPart)
{
    DocumentSettings settings;
    const QString partName = package.TargetOfType(mainPart, QStringLiteral("/settings"));
    const std::optional<QByteArray> bytes = partName.isEmpty() ? std::nullopt : package.Zip().TryRead(partName);
    if (!bytes) {
        return settings;
    }
    QXmlStreamReader reader(*bytes);
    xml::EnterRoot(reader, u"settings", partName);
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"evenAndOddHeaders")) {
            settings.evenAndOddHeaders = IsOn(reader);
        }
        reader.skipCurrentElement();
    }
    xml::ThrowIfError(reader, partName);
    return settings;
}

}  // namespace engine::docx
