#include "engine/rtf/RtfSectionCollector.h"

#include "engine/DocumentError.h"

namespace engine {

namespace {

// Far beyond any real document (a mail merge of thousands of letters), small enough that
// the sections of a hostile file stay within a few megabytes.
constexpr size_t kMaxSections = 100000;

constexpr int kFirstPageSlot = 1;
constexpr int kEvenPagesSlot = 2;

}  // namespace

RtfSectionCollector::RtfSectionCollector() : m_sections(1) {}

void RtfSectionCollector::StartNextSection() {
    if (m_sections.size() >= kMaxSections) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document has too many sections."));
    }
    m_sections.emplace_back();
}

void RtfSectionCollector::SetText(int section, bool footer, int slot, const QString& text) {
    Definition& definition = m_sections.at(section);
    (footer ? definition.footers : definition.headers).at(slot) = text;
}

std::vector<WordSection> RtfSectionCollector::Build() const {
    std::vector<WordSection> sections(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const WordSection* previous = i > 0 ? &sections[i - 1] : nullptr;
        const Definition& definition = m_sections[i];
        Resolve(definition.headers, previous ? &previous->headers : nullptr, definition.titlePage, sections[i].headers);
        Resolve(definition.footers, previous ? &previous->footers : nullptr, definition.titlePage, sections[i].footers);
    }
    return sections;
}

void RtfSectionCollector::Resolve(const std::array<std::optional<QString>, 3>& defined,
                                  const std::array<WordHeaderFooter, 3>* previous, bool titlePage,
                                  std::array<WordHeaderFooter, 3>& result) const {
    for (int slot = 0; slot < 3; ++slot) {
        WordHeaderFooter& item = result[slot];
        // The primary one always exists; the others only when the layout asks for them.
        item.exists = slot == kFirstPageSlot ? titlePage : slot == kEvenPagesSlot ? m_facingPages : true;
        if (defined[slot]) {
            item.text = *defined[slot];
        } else if (previous) {
            item.linkToPrevious = true;
            item.text = (*previous)[slot].text;  // shared, not copied
        }
    }
}

}  // namespace engine
