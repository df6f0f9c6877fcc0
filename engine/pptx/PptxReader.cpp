#include "engine/pptx/PptxReader.h"

#include <QHash>

#include "engine/DocumentError.h"
#include "engine/pptx/SlideShapes.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

// Relationship ids of the slides, in presentation order.
QStringList ReadSlideIds(const QByteArray& xml, const QString& partName) {
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, u"presentation", partName);
    QStringList ids;
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"sldIdLst")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"sldId")) {
                ids.append(xml::RelationshipAttribute(reader, u"id"));
            }
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, partName);
    return ids;
}

}  // namespace

PresentationModel ReadPptxPresentation(const OpcPackage& package) {
    const QString presentationPart = package.MainPart();
    const std::optional<QByteArray> presentationXml =
        presentationPart.isEmpty() ? std::nullopt : package.Zip().TryRead(presentationPart);
    if (!presentationXml) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (no presentation part)."));
    }
    PresentationModel presentation;
    // A slide part listed many times is read once; the copies share its text.
    QHash<QString, std::vector<SlideShape>> read;
    const auto shapesOf = [&](const QString& part, QStringView root) {
        const QString key = root.toString() + u':' + part;
        auto known = read.constFind(key);
        if (known == read.constEnd()) known = read.insert(key, pptx::ReadSlideShapes(package, part, root));
        return *known;
    };
    for (const QString& id : ReadSlideIds(*presentationXml, presentationPart)) {
        const QString slidePart = package.TargetOfId(presentationPart, id);
        if (slidePart.isEmpty()) {
            continue;  // a slide id without a relationship names no slide
        }
        Slide& slide = presentation.slides.emplace_back();
        slide.shapes = shapesOf(slidePart, u"sld");
        const QString notesPart = package.TargetOfType(slidePart, QStringLiteral("/notesSlide"));
        if (!notesPart.isEmpty() && package.Zip().Contains(notesPart)) {
            slide.notesShapes = shapesOf(notesPart, u"notes");
        }
    }
    return presentation;
}

PresentationModel ReadPptxPresentation(const QByteArray& packageBytes) {
    return ReadPptxPresentation(OpcPackage(ZipArchive(packageBytes)));
}

}  // namespace engine
