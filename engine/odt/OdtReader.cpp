#include "engine/odt/OdtReader.h"

#include "engine/DocumentError.h"
#include "engine/odt/OdfManifest.h"
#include "engine/odt/OdfMasterPages.h"
#include "engine/odt/OdfMetaStatistics.h"
#include "engine/odt/OdfStoryReader.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

using odt::OdfStory;

const QString kContentPart = QStringLiteral("content.xml");

// Spaces that text:s elements may add per byte of the parts, all together: a document can
// hold long runs of spaces, but never expand a small file without bound.
constexpr qint64 kSpacesPerByte = 16;

// Moves the reader into the child of the element it stands on that has this local name;
// false when there is none.
bool EnterChild(xml::XmlStreamReader& reader, QStringView name) {
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, name)) {
            return true;
        }
        reader.skipCurrentElement();
    }
    return false;
}

// Moves the reader into office:body, taking in the automatic styles on the way; false when
// there is no body.
bool EnterBody(xml::XmlStreamReader& reader, odt::OdfHiddenStyles& styles) {
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"body")) {
            return true;
        }
        if (xml::Is(reader, u"automatic-styles")) {
            styles.ReadStyles(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    return false;
}

OdfStory ReadBody(const QByteArray& contentXml, const ZipArchive& zip, const odt::OdfManifest& manifest,
                  odt::OdfHiddenStyles styles, qint64& spaceBudget) {
    xml::XmlStreamReader reader(contentXml);
    xml::EnterRoot(reader, u"document-content", kContentPart);
    if (!EnterBody(reader, styles) || !EnterChild(reader, u"text")) {
        xml::ThrowIfError(reader, kContentPart);
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is not an OpenDocument text."));
    }
    OdfStory body = odt::OdfStoryReader(reader, zip, manifest, styles, spaceBudget).Read();
    xml::ThrowIfError(reader, kContentPart);
    return body;
}

}  // namespace

WordDocumentModel ReadOdtDocument(const ZipArchive& zip) {
    const odt::OdfManifest manifest = odt::OdfManifest::Read(zip);
    if (manifest.Encrypted()) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is encrypted."));
    }
    const std::optional<QByteArray> content = zip.TryRead(kContentPart);
    const std::optional<QByteArray> styles = zip.TryRead(QStringLiteral("styles.xml"));
    // A template of styles alone (as the office suite ships) has no content part: its body is empty.
    if (!content && !styles) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (part content.xml is missing)."));
    }
    qint64 spaceBudget = ((content ? content->size() : 0) + (styles ? styles->size() : 0)) * kSpacesPerByte;

    const odt::OdfStyleSheets styleSheets = styles ? odt::OdfStyleSheets::Read(*styles) : odt::OdfStyleSheets();
    OdfStory body = content ? ReadBody(*content, zip, manifest, styleSheets.common, spaceBudget) : OdfStory();
    WordDocumentModel model;
    model.body = std::move(body.text);
    model.shapes = std::move(body.shapes);
    model.inlineShapes = std::move(body.inlineShapes);
    model.footnotes = std::move(body.footnotes);
    model.endnotes = std::move(body.endnotes);

    odt::OdfMasterPages pages =
        styles ? odt::OdfMasterPages::Read(*styles, zip, manifest, styleSheets.forHeadersAndFooters, spaceBudget)
               : odt::OdfMasterPages::WithoutStyles();
    model.sections = std::move(pages.sections);
    model.headerFooterShapes = std::move(pages.shapes);

    if (const std::optional<QByteArray> meta = zip.TryRead(QStringLiteral("meta.xml"))) {
        const odt::OdfMetaStatistics statistics = odt::OdfMetaStatistics::Read(*meta);
        model.storedPages = statistics.pages;
        model.storedParagraphs = statistics.paragraphs;
    }
    return model;
}

WordDocumentModel ReadOdtDocument(const QByteArray& fileBytes) { return ReadOdtDocument(ZipArchive(fileBytes)); }

}  // namespace engine
