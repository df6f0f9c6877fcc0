#include "engine/odt/OdfMetaStatistics.h"

#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

namespace {

std::optional<int> Count(const xml::XmlStreamReader& reader, QStringView attribute) {
    bool valid = false;
    const int value = xml::Attribute(reader, attribute).toInt(&valid);
    return valid && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

OdfMetaStatistics OdfMetaStatistics::Read(const QByteArray& metaXml) {
    OdfMetaStatistics statistics;
    xml::XmlStreamReader reader(metaXml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (xml::Is(reader, u"document-statistic")) {
            statistics.pages = Count(reader, u"page-count");
            statistics.paragraphs = Count(reader, u"paragraph-count");
        }
    }
    xml::ThrowIfError(reader, QStringLiteral("meta.xml"));
    return statistics;
}

}  // namespace engine::odt
