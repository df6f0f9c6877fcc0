#pragma once
#include <QByteArray>
#include <QStringView>
#include <optional>

#include "engine/odt/OdfHiddenStyles.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

class OdfPackage;

// The parts every OpenDocument reader starts from, content.xml and styles.xml, and the budget
// of the spaces that text:s elements may expand to, all parts together.
class OdfContent {
public:
    // Throws DocumentError when the document has neither part: a template of styles alone (as
    // the office suite ships) has no content part, and its body is empty.
    explicit OdfContent(const OdfPackage& package);

    const std::optional<QByteArray>& Content() const { return m_content; }
    const std::optional<QByteArray>& Styles() const { return m_styles; }
    // The common styles of styles.xml (none without it).
    OdfHiddenStyles CommonStyles() const;
    qint64& SpaceBudget() { return m_spaceBudget; }

    // Moves a reader of content.xml into the child of office:body with this local name
    // ("text", "spreadsheet", "presentation"), taking in the automatic styles on the way.
    // Throws DocumentError with notThisKind when the body holds no such child.
    static void EnterBody(xml::XmlStreamReader& reader, QStringView kind, OdfHiddenStyles& styles,
                          const char* notThisKind);
    // Throws DocumentError when the reader of content.xml met an error.
    static void ThrowIfError(const xml::XmlStreamReader& reader);

private:
    std::optional<QByteArray> m_content;
    std::optional<QByteArray> m_styles;
    qint64 m_spaceBudget = 0;
};

// The name of the content part in errors.
extern const QString kOdfContentPart;

// Reads the child of office:body with this local name by readBody(reader, styles, spaceBudget),
// which reads its children; the styles are the common ones and content.xml's automatic ones.
// A template of styles alone gives an empty model.
template <typename Model, typename ReadBody>
Model ReadOdfBody(const OdfPackage& package, QStringView kind, const char* notThisKind, ReadBody readBody) {
    OdfContent parts(package);
    if (!parts.Content()) {
        return Model();
    }
    OdfHiddenStyles styles = parts.CommonStyles();
    xml::XmlStreamReader reader(*parts.Content());
    OdfContent::EnterBody(reader, kind, styles, notThisKind);
    Model model = readBody(reader, styles, parts.SpaceBudget());
    OdfContent::ThrowIfError(reader);
    return model;
}

}  // namespace engine::odt
