#include "engine/doc/HeaderFooterReader.h"

#include "engine/doc/Plc.h"

namespace engine::doc {

namespace {
constexpr qint64 kSectionDescriptorSize = 12;
constexpr qint64 kSeparatorStories = 6;  // footnote and endnote separators come first
constexpr int kStoriesPerSection = 6;

// Where each of a section's six stories goes, in the file's order: even header, odd header,
// even footer, odd footer, first-page header, first-page footer. The model's index 0 is
// the primary (odd) one, 1 the first page, 2 even pages.
struct Slot {
    bool header;
    int index;
};
constexpr Slot kSlots[kStoriesPerSection] = {{true, 2}, {true, 0}, {false, 2}, {false, 0}, {true, 1}, {false, 1}};
}  // namespace

std::vector<WordSection> HeaderFooterReader::Read() const {
    const qint64 sedCount =
        qMax<qint64>(1, Plc(m_table, m_fib.Entry(TableEntry::PlcfSed), kSectionDescriptorSize).Count());
    const Plc stories(m_table, m_fib.Entry(TableEntry::PlcfHdd), 0);
    // Word 6.0/95 lists only the stories that exist, none for separators it does not use:
    // they are taken in their order, so that all their text is there to count.
    const qint64 separators = m_fib.IsBeforeWord97() ? 0 : kSeparatorStories;
    const qint64 sectionCount = m_fib.IsBeforeWord97()
                                    ? qMax(sedCount, (stories.Count() + kStoriesPerSection - 1) / kStoriesPerSection)
                                    : sedCount;
    std::vector<WordSection> sections(static_cast<size_t>(sectionCount));
    for (qint64 s = 0; s < sectionCount; ++s) {
        WordSection& section = sections[static_cast<size_t>(s)];
        for (int k = 0; k < kStoriesPerSection; ++k) {
            const Slot slot = kSlots[k];
            WordHeaderFooter& item = slot.header ? section.headers[slot.index] : section.footers[slot.index];
            const qint64 story = separators + kStoriesPerSection * s + k;
            const CpRange range =
                story < stories.Count() ? StoryPart(m_fib, Story::Headers, stories, story) : CpRange{};
            if (!range.IsEmpty()) {
                item.exists = true;
                item.text = m_stories.Read(range.start, range.end).text;
            } else if (s > 0 && !m_fib.IsBeforeWord97()) {
                // An empty story continues the previous section's header or footer.
                const WordSection& previous = sections[static_cast<size_t>(s - 1)];
                item = slot.header ? previous.headers[slot.index] : previous.footers[slot.index];
                item.linkToPrevious = true;
            }
        }
    }
    return sections;
}

}  // namespace engine::doc
