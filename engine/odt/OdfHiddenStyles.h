#pragma once
#include <QHash>
#include <QString>
#include <optional>

#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

// The paragraph and text styles that hide their text (style:text-properties with
// text:display="none", the word processor's hidden character attribute), and those that
// show it again, each with what it inherits from its parent style.
class OdfHiddenStyles {
public:
    // Adds the style:style children of the office:styles or office:automatic-styles element the
    // reader stands on, reading it to its end.
    void ReadStyles(xml::XmlStreamReader& reader);
    // Adds other's styles, replacing those of the same family and name.
    void Add(const OdfHiddenStyles& other);

    // Whether a style of this family ("paragraph", "text") hides text: true or false when the
    // style or one of its parents says so, nothing when none does.
    std::optional<bool> Hidden(QStringView family, const QString& name) const;

    // What a presentation's page style (family "drawing-page") may hide of the header, footer
    // and date that the page names (presentation:display-header="false" and so on).
    enum PageItem : quint8 { kPageHeader = 1, kPageFooter = 2, kPageDateTime = 4 };
    bool PageHides(const QString& pageStyle, PageItem item) const;

private:
    struct Style {
        QString parent;
        std::optional<bool> hidden;
        quint8 pageHides = 0;  // PageItem flags
    };
    static QString Key(QStringView family, QStringView name);

    QHash<QString, Style> m_styles;  // by Key
};

// The styles that apply to each part of a document: content.xml sees the common styles and its
// own automatic styles, the headers and footers of styles.xml the common styles and the
// automatic styles of styles.xml.
struct OdfStyleSheets {
    OdfHiddenStyles common;
    OdfHiddenStyles forHeadersAndFooters;

    // Reads the office:styles and office:automatic-styles of styles.xml.
    static OdfStyleSheets Read(const QByteArray& stylesXml);
};

}  // namespace engine::odt
