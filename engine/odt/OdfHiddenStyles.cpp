#include "engine/odt/OdfHiddenStyles.h"

#include "engine/DocumentError.h"
#include "engine/xml/XmlReading.h"

namespace engine::odt {

namespace {

// text:display is "true" (shown), "none" (hidden) or "condition" (hidden only while a
// condition holds, which this reader cannot evaluate: shown, as the word processor shows
// such text until the condition is set).
std::optional<bool> HiddenByTextProperties(const xml::XmlStreamReader& reader) {
    const QString display = xml::Attribute(reader, u"display");
    if (display.isEmpty()) {
        return std::nullopt;
    }
    return display == u"none";
}

quint8 PageItemsHidden(const xml::XmlStreamReader& reader) {
    quint8 hidden = 0;
    if (xml::Attribute(reader, u"display-header") == u"false") hidden |= OdfHiddenStyles::kPageHeader;
    if (xml::Attribute(reader, u"display-footer") == u"false") hidden |= OdfHiddenStyles::kPageFooter;
    if (xml::Attribute(reader, u"display-date-time") == u"false") hidden |= OdfHiddenStyles::kPageDateTime;
    return hidden;
}

}  // namespace

QString OdfHiddenStyles::Key(QStringView family, QStringView name) {
    return family.toString() + QChar(u'\n') + name.toString();
}

void OdfHiddenStyles::ReadStyles(xml::XmlStreamReader& reader) {
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"style")) {
            reader.skipCurrentElement();
            continue;
        }
        const QString key = Key(xml::Attribute(reader, u"family"), xml::Attribute(reader, u"name"));
        Style style;
        style.parent = xml::Attribute(reader, u"parent-style-name");
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"text-properties")) {
                style.hidden = HiddenByTextProperties(reader);
            } else if (xml::Is(reader, u"drawing-page-properties")) {
                style.pageHides = PageItemsHidden(reader);
            }
            reader.skipCurrentElement();
        }
        m_styles.insert(key, std::move(style));
    }
}

void OdfHiddenStyles::Add(const OdfHiddenStyles& other) {
    for (auto style = other.m_styles.constBegin(); style != other.m_styles.constEnd(); ++style) {
        m_styles.insert(style.key(), style.value());
    }
}

std::optional<bool> OdfHiddenStyles::Hidden(QStringView family, const QString& name) const {
    QString current = name;
    // Parents are followed a bounded number of steps, so a cycle of styles ends.
    for (int step = 0; step < limits::kMaxNesting && !current.isEmpty(); ++step) {
        const auto style = m_styles.constFind(Key(family, current));
        if (style == m_styles.constEnd()) {
            return std::nullopt;
        }
        if (style->hidden) {
            return style->hidden;
        }
        current = style->parent;
    }
    return std::nullopt;
}

bool OdfHiddenStyles::PageHides(const QString& pageStyle, PageItem item) const {
    const auto style = m_styles.constFind(Key(u"drawing-page", pageStyle));
    return style != m_styles.constEnd() && (style->pageHides & item) != 0;
}

OdfStyleSheets OdfStyleSheets::Read(const QByteArray& stylesXml) {
    OdfStyleSheets sheets;
    OdfHiddenStyles automatic;
    xml::XmlStreamReader reader(stylesXml);
    xml::EnterRoot(reader, u"document-styles", QStringLiteral("styles.xml"));
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"styles")) {
            sheets.common.ReadStyles(reader);
        } else if (xml::Is(reader, u"automatic-styles")) {
            automatic.ReadStyles(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, QStringLiteral("styles.xml"));
    sheets.forHeadersAndFooters = sheets.common;
    sheets.forHeadersAndFooters.Add(automatic);
    return sheets;
}

}  // namespace engine::odt
