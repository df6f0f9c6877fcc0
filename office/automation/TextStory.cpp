#include "office/automation/TextStory.h"

#include <algorithm>

#include "office/automation/EngineSupport.h"
#include "office/automation/SharedDataCache.h"

namespace office::automation {

namespace {

constexpr uint32_t kCharactersPerLine = 60;
constexpr uint32_t kLinesPerPage = 46;

uint32_t DivideRoundingUp(uint32_t value, uint32_t divisor) { return (value + divisor - 1) / divisor; }

bool HasVisibleCharacter(QStringView paragraph) {
    return std::any_of(paragraph.begin(), paragraph.end(), [](QChar c) { return !c.isSpace(); });
}

int32_t AsInteger(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

uint32_t Clamp(uint64_t value) { return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX)); }

// The measures of the texts measured last. A text that many references share (one header in
// many sections: every section's copy shares the model's text) is measured once and its
// measures taken for every reference, which the counter still counts one by one. Counting
// runs on one thread at a time; each worker has its own.
thread_local CSharedDataCache<QString, StoryMeasures> t_measured;

const StoryMeasures& MeasureShared(const QString& text) {
    if (const StoryMeasures* known = t_measured.Find(text)) return *known;
    return t_measured.Add(text, MeasureStory(text));
}

}  // namespace

// Every paragraph that holds something starts a line and wraps after 60 characters.
LayoutEstimate EstimateLayout(QStringView text) { return MeasureStory(text).layout; }

// One pass over the paragraphs gives both: a paragraph mark ends a word and counts as no
// character, so the statistics of the whole text are the sums over its paragraphs.
StoryMeasures MeasureStory(QStringView text) {
    uint64_t words = 0, characters = 0, charactersWithSpaces = 0;
    LayoutEstimate layout;
    for (QStringView paragraph : text.tokenize(QChar(u'\r'))) {
        const TextStatistics statistics = ComputeTextStatistics(paragraph);
        words += statistics.words;
        characters += statistics.characters;
        charactersWithSpaces += statistics.charactersWithSpaces;
        if (!HasVisibleCharacter(paragraph)) continue;
        ++layout.paragraphs;
        layout.lines += std::max<uint32_t>(1, DivideRoundingUp(statistics.charactersWithSpaces, kCharactersPerLine));
    }
    layout.pages = DivideRoundingUp(layout.lines, kLinesPerPage);
    return {{Clamp(words), Clamp(characters), Clamp(charactersWithSpaces)}, layout};
}

void CTextStory::SetText(QString text) {
    m_text = std::move(text);
    m_measures.reset();
}

const StoryMeasures& CTextStory::Measures() const {
    if (!m_measures) m_measures = MeasureShared(m_text);
    return *m_measures;
}

office::Ref<office::IWordRange> CEngineWordRange::Over(QString text) {
    return std::make_shared<CEngineWordRange>(std::make_shared<CTextStory>(std::move(text)));
}

int32_t CEngineWordRange::ComputeStatistics(int32_t statistic) {
    switch (statistic) {
        case kStatisticWords:
            return AsInteger(m_story->Statistics().words);
        case kStatisticLines:
            return AsInteger(m_story->Layout().lines);
        case kStatisticPages:
            return AsInteger(m_story->Layout().pages);
        case kStatisticCharacters:
            return AsInteger(m_story->Statistics().characters);
        case kStatisticParagraphs:
            return AsInteger(m_story->Layout().paragraphs);
        case kStatisticCharactersWithSpaces:
            return AsInteger(m_story->Statistics().charactersWithSpaces);
        default:
            throw COleException(kBadIndex);
    }
}

}  // namespace office::automation
