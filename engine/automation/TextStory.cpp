#include "engine/automation/TextStory.h"

#include <algorithm>

#include "engine/automation/EngineSupport.h"

namespace engine::automation {

namespace {

constexpr uint32_t kCharactersPerLine = 60;
constexpr uint32_t kLinesPerPage = 46;

uint32_t DivideRoundingUp(uint32_t value, uint32_t divisor) { return (value + divisor - 1) / divisor; }

bool HasVisibleCharacter(QStringView paragraph) {
    return std::any_of(paragraph.begin(), paragraph.end(), [](QChar c) { return !c.isSpace(); });
}

int32_t AsInteger(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

}  // namespace

// Every paragraph that holds something starts a line and wraps after 60 characters.
LayoutEstimate EstimateLayout(QStringView text) {
    LayoutEstimate layout;
    for (QStringView paragraph : text.tokenize(QChar(u'\r'))) {
        if (!HasVisibleCharacter(paragraph)) continue;
        ++layout.paragraphs;
        const uint32_t width = ComputeTextStatistics(paragraph).charactersWithSpaces;
        layout.lines += std::max<uint32_t>(1, DivideRoundingUp(width, kCharactersPerLine));
    }
    layout.pages = DivideRoundingUp(layout.lines, kLinesPerPage);
    return layout;
}

void CTextStory::SetText(QString text) {
    m_text = std::move(text);
    m_statistics.reset();
    m_layout.reset();
}

const TextStatistics& CTextStory::Statistics() const {
    if (!m_statistics) m_statistics = ComputeTextStatistics(m_text);
    return *m_statistics;
}

const LayoutEstimate& CTextStory::Layout() const {
    if (!m_layout) m_layout = EstimateLayout(m_text);
    return *m_layout;
}

office::Ref<office::IWordRange> CEngineWordRange::Over(QString text) {
    return std::make_shared<CEngineWordRange>(std::make_shared<CTextStory>(std::move(text)));
}

int32_t CEngineWordRange::ComputeStatistics(int32_t statistic) {
    switch (statistic) {
    case 0: return AsInteger(m_story->Statistics().words);
    case 1: return AsInteger(m_story->Layout().lines);
    case 2: return AsInteger(m_story->Layout().pages);
    case 3: return AsInteger(m_story->Statistics().characters);
    case 4: return AsInteger(m_story->Layout().paragraphs);
    case 5: return AsInteger(m_story->Statistics().charactersWithSpaces);
    default: throw COleException(kBadIndex);
    }
}

}  // namespace engine::automation
