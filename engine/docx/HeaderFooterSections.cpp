#include "engine/docx/HeaderFooterSections.h"

namespace engine::docx {

HeaderFooterSections::HeaderFooterSections(bool evenAndOddHeaders, PartText partText)
    : m_evenAndOddHeaders(evenAndOddHeaders), m_partText(std::move(partText)) {}

std::vector<WordSection> HeaderFooterSections::Build(const std::vector<SectionProperties>& sections) const {
    const std::vector<SectionProperties> atLeastOne = sections.empty() ? std::vector<SectionProperties>(1) : sections;
    std::vector<WordSection> result;
    result.reserve(atLeastOne.size());
    for (const SectionProperties& section : atLeastOne) {
        const WordSection* previous = result.empty() ? nullptr : &result.back();
        WordSection built;
        Fill(built.headers, section.headerIds, section, previous ? &previous->headers : nullptr);
        Fill(built.footers, section.footerIds, section, previous ? &previous->footers : nullptr);
        result.push_back(std::move(built));
    }
    return result;
}

bool HeaderFooterSections::Exists(int index, const SectionProperties& section) const {
    switch (index) {
        case 1:
            return section.titlePage;
        case 2:
            return m_evenAndOddHeaders;
        default:
            return true;
    }
}

void HeaderFooterSections::Fill(std::array<WordHeaderFooter, 3>& items, const std::array<QString, 3>& ids,
                                const SectionProperties& section,
                                const std::array<WordHeaderFooter, 3>* previous) const {
    for (int index = 0; index < 3; ++index) {
        WordHeaderFooter& item = items[index];
        item.exists = Exists(index, section);
        const QString& id = ids[index];
        if (!id.isEmpty()) {
            item.text = m_partText(id);
        } else if (previous) {
            item.linkToPrevious = true;
            item.text = (*previous)[index].text;
        }
    }
}

}  // namespace engine::docx
