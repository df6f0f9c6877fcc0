#include "engine/odt/OdfMasterPages.h"

#include "engine/odt/OdfStoryReader.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

namespace {

const QString kStylesPart = QStringLiteral("styles.xml");

// The header or footer that a master page's child element defines, and its kind.
WordHeaderFooter* HeaderFooterOf(WordSection& section, QStringView name) {
    const bool header = name.startsWith(u"header");
    if (!header && !name.startsWith(u"footer")) {
        return nullptr;
    }
    std::array<WordHeaderFooter, 3>& items = header ? section.headers : section.footers;
    const QStringView kind = name.mid(6);  // after "header" or "footer"
    if (kind.isEmpty()) {
        return &items[0];
    }
    if (kind == u"-first") {
        return &items[1];
    }
    return kind == u"-left" ? &items[2] : nullptr;
}

// The default header and footer always exist, as in the word processor, even when empty.
WordSection NewSection() {
    WordSection section;
    section.headers[0].exists = true;
    section.footers[0].exists = true;
    return section;
}

}  // namespace

OdfMasterPages OdfMasterPages::Read(const QByteArray& stylesXml, const OdfPackage& package,
                                    const OdfHiddenStyles& styles, qint64& spaceBudget) {
    OdfMasterPages pages;
    xml::XmlStreamReader reader(stylesXml);
    xml::EnterRoot(reader, u"document-styles", kStylesPart);
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"master-styles")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (!xml::Is(reader, u"master-page")) {
                reader.skipCurrentElement();
                continue;
            }
            WordSection section = NewSection();
            while (xml::NextChild(reader)) {
                WordHeaderFooter* item = HeaderFooterOf(section, reader.name());
                if (!item || xml::Attribute(reader, u"display") == u"false") {
                    reader.skipCurrentElement();
                    continue;
                }
                OdfStory story = OdfStoryReader(reader, package, styles, spaceBudget).Read();
                item->exists = true;
                item->text = std::move(story.text);
                for (WordShape& shape : story.shapes) {
                    pages.shapes.push_back(std::move(shape));
                }
            }
            pages.sections.push_back(std::move(section));
        }
    }
    xml::ThrowIfError(reader, kStylesPart);
    return pages.sections.empty() ? WithoutStyles() : pages;
}

OdfMasterPages OdfMasterPages::WithoutStyles() {
    OdfMasterPages pages;
    pages.sections.push_back(NewSection());
    return pages;
}

}  // namespace engine::odt
