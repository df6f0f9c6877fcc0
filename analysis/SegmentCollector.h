#pragma once
#include <QString>
#include <memory>
#include <memory_resource>

#include "analysis/Segment.h"
#include "analysis/WordNumbers.h"
#include "core/TextSink.h"

// Takes the stories of one file as a count hands them over and cuts them into segments:
// paragraphs at line ends, then sentences. Runs on the worker that counts the file.
class CSegmentCollector : public ITextSink {
public:
    // The words of the segments are numbered by `numbers` as they come, when given.
    explicit CSegmentCollector(CWordNumbers* numbers = nullptr) : m_numbers(numbers) {}

    void AddText(QStringView piece) override;
    void EndStory() override;

    FileSegments& Segments() { return m_segments; }
    // Ends the last story and copies the segments into memory from `resource`, each list
    // just as long as it is; the room they were collected in is given back.
    void Seal(std::pmr::memory_resource* resource);
    // The segments sealed, null before.
    std::shared_ptr<const FileSegments> Sealed() const { return m_sealed; }
    // Cuts a whole story into the segments given.
    static void SplitStory(QStringView story, FileSegments& segments);

private:
    void NumberWords();

    CWordNumbers* m_numbers;
    FileSegments m_segments;
    std::shared_ptr<const FileSegments> m_sealed;
    QString m_pending;  // the start of a paragraph whose end has not come yet
};
