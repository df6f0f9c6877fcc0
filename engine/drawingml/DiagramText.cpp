#include "engine/drawingml/DiagramText.h"

#include <QStringList>

#include "engine/DocumentError.h"
#include "engine/drawingml/TextBody.h"
#include "engine/xml/XmlReading.h"

namespace engine::drawingml {

namespace {

void ReadPointText(xml::XmlStreamReader& reader, QStringList& texts) {
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"t")) {
            const QString text = ReadTextBody(reader);
            if (!text.isEmpty()) texts.append(text);
        } else {
            reader.skipCurrentElement();
        }
    }
}

void ReadPointList(xml::XmlStreamReader& reader, QStringList& texts) {
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"pt")) {
            ReadPointText(reader, texts);
        } else {
            reader.skipCurrentElement();
        }
    }
}

}  // namespace

QString ReadDiagramText(const QByteArray& dataModelXml, const QString& partName) {
    xml::XmlStreamReader reader(dataModelXml);
    xml::EnterRoot(reader, u"dataModel", partName);
    QStringList texts;
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"ptLst")) {
            ReadPointList(reader, texts);
        } else {
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, partName);
    return texts.join(u'\r');
}

QString DiagramTextOf(const OpcPackage& package, const QString& partName, const QString& dataRelationshipId) {
    if (dataRelationshipId.isEmpty()) return {};
    try {
        const QString target = package.TargetOfId(partName, dataRelationshipId);
        if (target.isEmpty()) return {};
        const std::optional<QByteArray> data = package.Zip().TryRead(target);
        return data ? ReadDiagramText(*data, target) : QString();
    } catch (const DocumentLimitError&) {
        throw;
    } catch (const DocumentError&) {
        return {};
    }
}

}  // namespace engine::drawingml
