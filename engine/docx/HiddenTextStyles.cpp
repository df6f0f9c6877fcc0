#include "engine/docx/HiddenTextStyles.h"

#include "engine/docx/OnOff.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

namespace {

// The vanish setting of the document defaults (w:docDefaults/w:rPrDefault/w:rPr).
std::optional<bool> DefaultVanish(xml::XmlStreamReader& reader) {
    std::optional<bool> vanish;
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"rPrDefault")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"rPr")) {
                vanish = RunProperties::Read(reader).vanish;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    return vanish;
}

}  // namespace

HiddenTextStyles HiddenTextStyles::Read(const QByteArray& stylesXml, const QString& partName) {
    HiddenTextStyles styles;
    xml::XmlStreamReader reader(stylesXml);
    if (xml::NextChild(reader)) {  // w:styles
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"docDefaults")) {
                styles.m_defaultHidden = DefaultVanish(reader).value_or(false);
            } else if (xml::Is(reader, u"style")) {
                const QString id = xml::Attribute(reader, u"styleId");
                if (xml::Attribute(reader, u"type") == u"paragraph" && IsOn(reader, u"default")) {
                    styles.m_defaultParagraphStyle = id;
                }
                Style style;
                while (xml::NextChild(reader)) {
                    if (xml::Is(reader, u"basedOn")) {
                        style.basedOn = xml::Attribute(reader, u"val");
                        reader.skipCurrentElement();
                    } else if (xml::Is(reader, u"rPr")) {
                        style.vanish = RunProperties::Read(reader).vanish;
                    } else {
                        reader.skipCurrentElement();
                    }
                }
                styles.m_styles.insert(id, style);
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    xml::ThrowIfError(reader, partName);
    return styles;
}

bool HiddenTextStyles::ParagraphHidden(const QString& paragraphStyleId) const {
    return Vanish(paragraphStyleId.isEmpty() ? m_defaultParagraphStyle : paragraphStyleId).value_or(m_defaultHidden);
}

bool HiddenTextStyles::RunHidden(const RunProperties& properties, bool paragraphHidden) const {
    if (properties.vanish) {
        return *properties.vanish;
    }
    return Vanish(properties.characterStyle).value_or(paragraphHidden);
}

std::optional<bool> HiddenTextStyles::Vanish(const QString& styleId) const {
    // A basedOn chain is at most as long as the style sheet; a longer walk means a cycle.
    QString id = styleId;
    for (qsizetype step = 0; step <= m_styles.size() && !id.isEmpty(); ++step) {
        const auto it = m_styles.constFind(id);
        if (it == m_styles.constEnd()) {
            break;
        }
        if (it->vanish) {
            return it->vanish;
        }
        id = it->basedOn;
    }
    return std::nullopt;
}

}  // namespace engine::docx
