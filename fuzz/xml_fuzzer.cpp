// Feeds arbitrary bytes to the XML reader and asks it for everything a reader of office parts
// asks: names, namespaces, attributes, text, element text and skipped elements. It may stop
// with an error, but must never crash, hang or read outside its input.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "engine/xml/XmlStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::xml::XmlStreamReader reader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    qsizetype seen = 0;
    for (int token = 0; !reader.atEnd(); ++token) {
        switch (reader.readNext()) {
            case engine::xml::XmlStreamReader::StartElement:
                seen += reader.name().size() + reader.namespaceUri().size();
                for (const auto& attribute : reader.attributes()) {
                    seen +=
                        attribute.qualifiedName().size() + attribute.namespaceUri().size() + attribute.value().size();
                }
                seen += reader.namespaceForPrefix(reader.name().left(1)).size();
                // Every few elements is read as text or skipped instead of walked.
                if (token % 7 == 3) {
                    seen += reader.readElementText().size();
                } else if (token % 11 == 5) {
                    reader.skipCurrentElement();
                }
                break;
            case engine::xml::XmlStreamReader::Characters:
                seen += reader.text().size();
                break;
            default:
                break;
        }
    }
    return seen < 0 ? 1 : 0;
}
