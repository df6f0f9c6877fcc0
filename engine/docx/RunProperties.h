#pragma once
#include <QString>
#include <optional>

#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

// What the counts need from a w:rPr: whether the run is hidden and its character style.
struct RunProperties {
    std::optional<bool> vanish;  // unset when the properties leave it to the styles
    QString characterStyle;

    // Reads the w:rPr element the reader stands on, to its end.
    static RunProperties Read(xml::XmlStreamReader& reader);
};

}  // namespace engine::docx
