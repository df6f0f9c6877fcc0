#include "engine/docx/StoredStatistics.h"

#include "engine/docx/RelatedPart.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

namespace {

std::optional<int> ReadCount(xml::XmlStreamReader& reader) {
    bool valid = false;
    const int value = reader.readElementText().trimmed().toInt(&valid);
    return valid && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

StoredStatistics StoredStatistics::Read(const OpcPackage& package) {
    StoredStatistics statistics;
    const std::optional<RelatedPart> part =
        RelatedPart::Read(package, QString(), QStringLiteral("/extended-properties"));
    if (!part) {
        return statistics;
    }
    xml::XmlStreamReader reader(part->bytes);
    xml::EnterRoot(reader, u"Properties", part->name);
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"Lines")) {
            statistics.lines = ReadCount(reader);
        } else if (xml::Is(reader, u"Paragraphs")) {
            statistics.paragraphs = ReadCount(reader);
        } else if (xml::Is(reader, u"Pages")) {
            statistics.pages = ReadCount(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, part->name);
    return statistics;
}

}  // namespace engine::docx
