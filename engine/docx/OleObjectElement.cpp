#include "engine/docx/OleObjectElement.h"

#include "engine/DocumentError.h"
#include "engine/docx/VmlStyle.h"
#include "engine/package/OpcPackage.h"
#include "engine/docx/WordNamespaces.h"
#include "engine/xml/XmlReading.h"

namespace engine::docx {

namespace {

void ReadOleElement(const xml::XmlStreamReader& reader, std::optional<OleObjectElement>& object) {
    const Vocabulary vocabulary = VocabularyOf(reader.namespaceUri());
    const QStringView name = reader.name();
    if (vocabulary == Vocabulary::VmlOffice && name == u"OLEObject") {
        object = object.value_or(OleObjectElement());
        object->progId = xml::Attribute(reader, u"ProgID");
        object->linked = xml::Attribute(reader, u"Type").compare(u"Link", Qt::CaseInsensitive) == 0;
        object->relationshipId = xml::Attribute(reader, u"id");
    } else if (vocabulary == Vocabulary::Word && (name == u"objectEmbed" || name == u"objectLink")) {
        object = object.value_or(OleObjectElement());
        object->progId = xml::Attribute(reader, u"progId");
        object->linked = name == u"objectLink";
        object->relationshipId = xml::Attribute(reader, u"id");
    }
}

bool MakesFloating(const xml::XmlStreamReader& reader) {
    const Vocabulary vocabulary = VocabularyOf(reader.namespaceUri());
    return (vocabulary == Vocabulary::Vml && IsAbsolutelyPositioned(xml::Attribute(reader, u"style"))) ||
           (vocabulary == Vocabulary::WordDrawing && reader.name() == u"anchor");
}

}  // namespace

std::optional<OleObjectElement> OleObjectElement::Read(xml::XmlStreamReader& reader) {
    std::optional<OleObjectElement> object;
    bool floating = false;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        const xml::XmlStreamReader::TokenType token = reader.readNext();
        if (token == xml::XmlStreamReader::EndElement) {
            --depth;
        } else if (token == xml::XmlStreamReader::StartElement) {
            ++depth;
            floating = floating || MakesFloating(reader);
            ReadOleElement(reader, object);
        }
    }
    if (object) {
        object->floating = floating;
    }
    return object;
}

EmbeddedObjectPtr OleObjectElement::Load(const OpcPackage& package, const QString& partName) const {
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = progId;
    object->linked = linked;
    if (!linked && !relationshipId.isEmpty()) {
        const QString target = package.TargetOfId(partName, relationshipId);
        try {
            object->data = package.Zip().TryReadShared(target).value_or(QByteArray());
        } catch (const DocumentError&) {
            // A damaged object counts as one without data; the document's own text still counts.
        }
    }
    return object;
}

}  // namespace engine::docx
