#include "engine/odt/OdfContent.h"

#include "engine/DocumentError.h"
#include "engine/odt/OdfPackage.h"
#include "engine/xml/XmlReading.h"

namespace engine::odt {

const QString kOdfContentPart = QStringLiteral("content.xml");

namespace {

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
bool EnterBodyElement(xml::XmlStreamReader& reader, OdfHiddenStyles& styles) {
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

}  // namespace

OdfContent::OdfContent(const OdfPackage& package)
    : m_content(package.TryRead(kOdfContentPart)), m_styles(package.TryRead(QStringLiteral("styles.xml"))) {
    if (!m_content && !m_styles) {
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (part content.xml is missing)."));
    }
    m_spaceBudget = ((m_content ? m_content->size() : 0) + (m_styles ? m_styles->size() : 0)) * kSpacesPerByte;
}

void OdfContent::EnterBody(xml::XmlStreamReader& reader, QStringView kind, OdfHiddenStyles& styles,
                           const char* notThisKind) {
    xml::EnterRoot(reader, u"document-content", kOdfContentPart);
    if (!EnterBodyElement(reader, styles) || !EnterChild(reader, kind)) {
        xml::ThrowIfError(reader, kOdfContentPart);
        throw DocumentError(notThisKind);
    }
}

}  // namespace engine::odt

namespace engine::odt {

OdfHiddenStyles OdfContent::CommonStyles() const {
    return m_styles ? OdfStyleSheets::Read(*m_styles).common : OdfHiddenStyles();
}

void OdfContent::ThrowIfError(const xml::XmlStreamReader& reader) { xml::ThrowIfError(reader, kOdfContentPart); }

}  // namespace engine::odt
