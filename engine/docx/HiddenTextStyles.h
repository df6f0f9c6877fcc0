#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include "engine/docx/RunProperties.h"

namespace engine::docx {

// Which text the style sheet hides (w:vanish), following each style's basedOn chain and the
// document defaults. Hidden text is left out of the counts, so a run's visibility comes from
// its own properties first, then its character style, then its paragraph's style.
class HiddenTextStyles {
public:
    HiddenTextStyles() = default;
    // Reads word/styles.xml; throws DocumentError when it is not XML.
    static HiddenTextStyles Read(const QByteArray& stylesXml, const QString& partName);

    // Text of a paragraph with this style (empty: the default paragraph style).
    bool ParagraphHidden(const QString& paragraphStyleId) const;
    bool RunHidden(const RunProperties& properties, bool paragraphHidden) const;

private:
    struct Style {
        QString basedOn;
        std::optional<bool> vanish;
    };
    // The first vanish setting along the style's basedOn chain.
    std::optional<bool> Vanish(const QString& styleId) const;

    QHash<QString, Style> m_styles;
    QString m_defaultParagraphStyle;
    bool m_defaultHidden = false;
};

}  // namespace engine::docx
