#include "engine/odp/OdpReader.h"

#include <QHash>

#include "engine/DocumentError.h"
#include "engine/odt/OdfContent.h"
#include "engine/odt/OdfPackage.h"
#include "engine/odt/OdfShapes.h"
#include "engine/odt/OdfStoryReader.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

using odt::OdfHiddenStyles;

struct PageItemKind {
    QStringView declaration;
    QStringView useAttribute;
    OdfHiddenStyles::PageItem item;
};

constexpr PageItemKind kFooter{u"footer-decl", u"use-footer-name", OdfHiddenStyles::kPageFooter};
constexpr PageItemKind kDateTime{u"date-time-decl", u"use-date-time-name", OdfHiddenStyles::kPageDateTime};
constexpr PageItemKind kHeader{u"header-decl", u"use-header-name", OdfHiddenStyles::kPageHeader};

// The header, footer and date declarations of a presentation by kind and name; automatic
// dates have no stored text and are left out.
class Declarations {
public:
    // Takes in the declaration the reader stands on, if it is one, reading it to its end.
    bool Read(xml::XmlStreamReader& reader) {
        const QStringView name = reader.name();
        const bool declaration = name == u"header-decl" || name == u"footer-decl" || name == u"date-time-decl";
        if (!declaration) {
            return false;
        }
        const QString key = name.toString() + u'\n' + xml::Attribute(reader, u"name");
        const bool automatic = name == u"date-time-decl" && xml::Attribute(reader, u"source") != u"fixed";
        const QString text = reader.readElementText();
        if (!automatic) {
            m_text.insert(key, text);
        }
        return true;
    }

    // A placeholder showing the declaration that a page's attribute names, unless the page's
    // style hides it.
    void AddPlaceholder(const xml::XmlStreamReader& page, const PageItemKind& kind, const OdfHiddenStyles& styles,
                        std::vector<SlideShape>& shapes) const {
        const QString used = xml::Attribute(page, kind.useAttribute);
        const QString text = used.isEmpty() ? QString() : m_text.value(kind.declaration.toString() + u'\n' + used);
        if (text.trimmed().isEmpty() || styles.PageHides(xml::Attribute(page, u"style-name"), kind.item)) {
            return;
        }
        SlideShape& placeholder = shapes.emplace_back();
        placeholder.type = kSlideShapePlaceholder;
        placeholder.hasTextFrame = true;
        placeholder.text = text;
    }

private:
    QHash<QString, QString> m_text;  // by kind and name
};

class PageReader {
public:
    PageReader(xml::XmlStreamReader& reader, const odt::OdfPackage& package, const OdfHiddenStyles& styles,
               qint64& spaceBudget)
        : m_reader(reader), m_package(package), m_styles(styles), m_spaceBudget(spaceBudget) {}

    // Reads the draw:page the reader stands on, to its end.
    Slide Read(const Declarations& declarations) {
        Slide slide;
        declarations.AddPlaceholder(m_reader, kFooter, m_styles, slide.shapes);
        declarations.AddPlaceholder(m_reader, kDateTime, m_styles, slide.shapes);
        std::vector<SlideShape> header;
        declarations.AddPlaceholder(m_reader, kHeader, m_styles, header);
        while (xml::NextChild(m_reader)) {
            if (xml::Is(m_reader, u"notes")) {
                slide.notesShapes = ReadShapes();
                std::move(header.begin(), header.end(), std::back_inserter(slide.notesShapes));
            } else if (xml::Is(m_reader, u"animations")) {
                m_reader.skipCurrentElement();
            } else {
                AddShape(slide.shapes);
            }
        }
        return slide;
    }

private:
    std::vector<SlideShape> ReadShapes() {
        std::vector<SlideShape> shapes;
        while (xml::NextChild(m_reader)) {
            AddShape(shapes);
        }
        return shapes;
    }

    void AddShape(std::vector<SlideShape>& shapes) {
        for (const WordShape& shape :
             odt::OdfStoryReader(m_reader, m_package, m_styles, m_spaceBudget).ReadShape().shapes) {
            shapes.push_back(odt::ToSlideShape(shape));
        }
    }

    xml::XmlStreamReader& m_reader;
    const odt::OdfPackage& m_package;
    const OdfHiddenStyles& m_styles;
    qint64& m_spaceBudget;
};

}  // namespace

PresentationModel ReadOdpPresentation(const odt::OdfPackage& package) {
    return odt::ReadOdfBody<PresentationModel>(
        package, u"presentation",
        QT_TRANSLATE_NOOP("DocumentError", "The document is not an OpenDocument presentation."),
        [&](xml::XmlStreamReader& reader, const OdfHiddenStyles& styles, qint64& spaceBudget) {
            PresentationModel presentation;
            Declarations declarations;
            PageReader pages(reader, package, styles, spaceBudget);
            while (xml::NextChild(reader)) {
                if (xml::Is(reader, u"page")) {
                    presentation.slides.push_back(pages.Read(declarations));
                } else if (!declarations.Read(reader)) {
                    reader.skipCurrentElement();
                }
            }
            return presentation;
        });
}

PresentationModel ReadOdpPresentation(const QByteArray& fileBytes) {
    const ZipArchive zip(fileBytes);
    return ReadOdpPresentation(odt::OdfPackage(zip));
}

}  // namespace engine
