#pragma once
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

#include "text/TextStatistics.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// Lines, paragraphs and pages of a text as a page of ordinary layout would hold it, for
// documents that do not store them (docs/office-engine.md).
struct LayoutEstimate {
    uint32_t lines = 0;
    uint32_t paragraphs = 0;
    uint32_t pages = 0;
};

LayoutEstimate EstimateLayout(QStringView text);

struct StoryMeasures {
    TextStatistics statistics;
    LayoutEstimate layout;
};

// The statistics and the layout estimate of a text.
StoryMeasures MeasureStory(QStringView text);

// One story of a document (the body, a header, a note) with its statistics, computed once
// per text.
class CTextStory {
public:
    explicit CTextStory(QString text = QString()) : m_text(std::move(text)) {}

    const QString& Text() const { return m_text; }
    void SetText(QString text);
    const TextStatistics& Statistics() const { return Measures().statistics; }
    const LayoutEstimate& Layout() const { return Measures().layout; }

private:
    const StoryMeasures& Measures() const;

    QString m_text;
    mutable std::optional<StoryMeasures> m_measures;
};

// A range over a whole story; writing its text replaces the story's text.
class CEngineWordRange : public office::IWordRange {
public:
    explicit CEngineWordRange(std::shared_ptr<CTextStory> story) : m_story(std::move(story)) {}
    static office::Ref<office::IWordRange> Over(QString text);

    void SetText(const QString& text) override { m_story->SetText(text); }
    QString Text() override { return m_story->Text(); }
    // 0 words, 1 lines, 2 pages, 3 characters, 4 paragraphs, 5 characters with spaces.
    int32_t ComputeStatistics(int32_t statistic) override;

private:
    std::shared_ptr<CTextStory> m_story;
};

}  // namespace office::automation
