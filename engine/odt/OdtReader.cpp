#include "engine/odt/OdtReader.h"

#include "engine/DocumentError.h"
#include "engine/odt/OdfContent.h"
#include "engine/odt/OdfMasterPages.h"
#include "engine/odt/OdfMetaStatistics.h"
#include "engine/odt/OdfPackage.h"
#include "engine/odt/OdfStoryReader.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

using odt::OdfStory;

OdfStory ReadBody(const QByteArray& contentXml, const odt::OdfPackage& package, odt::OdfHiddenStyles styles,
                  qint64& spaceBudget) {
    xml::XmlStreamReader reader(contentXml);
    odt::OdfContent::EnterBody(reader, u"text", styles,
                               QT_TRANSLATE_NOOP("DocumentError", "The document is not an OpenDocument text."));
    OdfStory body = odt::OdfStoryReader(reader, package, styles, spaceBudget).Read();
    xml::ThrowIfError(reader, odt::kOdfContentPart);
    return body;
}

}  // namespace

WordDocumentModel ReadOdtDocument(const odt::OdfPackage& package) {
    odt::OdfContent parts(package);
    const std::optional<QByteArray>& content = parts.Content();
    const std::optional<QByteArray>& styles = parts.Styles();
    qint64& spaceBudget = parts.SpaceBudget();

    const odt::OdfStyleSheets styleSheets = styles ? odt::OdfStyleSheets::Read(*styles) : odt::OdfStyleSheets();
    OdfStory body = content ? ReadBody(*content, package, styleSheets.common, spaceBudget) : OdfStory();
    WordDocumentModel model;
    model.body = std::move(body.text);
    model.shapes = std::move(body.shapes);
    model.inlineShapes = std::move(body.inlineShapes);
    model.footnotes = std::move(body.footnotes);
    model.endnotes = std::move(body.endnotes);

    odt::OdfMasterPages pages =
        styles ? odt::OdfMasterPages::Read(*styles, package, styleSheets.forHeadersAndFooters, spaceBudget)
               : odt::OdfMasterPages::WithoutStyles();
    model.sections = std::move(pages.sections);
    model.headerFooterShapes = std::move(pages.shapes);

    if (const std::optional<QByteArray> meta = package.TryRead(QStringLiteral("meta.xml"))) {
        const odt::OdfMetaStatistics statistics = odt::OdfMetaStatistics::Read(*meta);
        model.storedPages = statistics.pages;
        model.storedParagraphs = statistics.paragraphs;
    }
    return model;
}

WordDocumentModel ReadOdtDocument(const ZipArchive& zip) { return ReadOdtDocument(odt::OdfPackage(zip)); }

WordDocumentModel ReadOdtDocument(const QByteArray& fileBytes) { return ReadOdtDocument(ZipArchive(fileBytes)); }

}  // namespace engine
