#pragma once
#include <QString>
#include <array>

#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

// What a w:sectPr says about headers and footers: the relationship ids of the parts it
// defines for itself by kind (0 default, 1 first page, 2 even pages) and whether the first
// page has its own header and footer. An empty id means the section takes the previous
// section's header or footer of that kind.
struct SectionProperties {
    std::array<QString, 3> headerIds;
    std::array<QString, 3> footerIds;
    bool titlePage = false;

    // Reads the w:sectPr element the reader stands on, to its end.
    static SectionProperties Read(xml::XmlStreamReader& reader);
};

}  // namespace engine::docx
