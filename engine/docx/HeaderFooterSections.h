#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "engine/docx/SectionProperties.h"
#include "engine/model/WordModel.h"

namespace engine::docx {

// Turns the sections' header and footer references into the word processor's view of them.
//
// A section that names no part of a kind takes the previous section's: its header of that
// kind is linked to the previous one (never in the first section) and shows the same text.
// A header exists as the word processor reports it: the default one always, the first-page
// one when the section has a different first page (w:titlePg), the even-page one when the
// document has different odd and even pages (w:evenAndOddHeaders in its settings).
class HeaderFooterSections {
public:
    // The text of the header or footer part that a relationship id names.
    using PartText = std::function<QString(const QString& relationshipId)>;

    HeaderFooterSections(bool evenAndOddHeaders, PartText partText);

    // At least one section, also for a document without w:sectPr.
    std::vector<WordSection> Build(const std::vector<SectionProperties>& sections) const;

private:
    bool Exists(int index, const SectionProperties& section) const;
    void Fill(std::array<WordHeaderFooter, 3>& items, const std::array<QString, 3>& ids,
              const SectionProperties& section, const std::array<WordHeaderFooter, 3>* previous) const;

    bool m_evenAndOddHeaders;
    PartText m_partText;
};

}  // namespace engine::docx
