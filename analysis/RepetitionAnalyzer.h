#pragma once
#include <string>
#include <QHash>
#include <memory>

#include "analysis/AnalysisBands.h"
#include "analysis/FuzzyIndex.h"
#include "analysis/Segment.h"

// Bands the segments of a job's files, given one file after another in list order: each
// segment against every segment before it, in the same file and in the earlier files.
class CRepetitionAnalyzer {
public:
    // Bands the file's segments and adds them to the job's totals; each segment's band is
    // appended to segmentBands when given. The file is kept: the match index refers to it.
    const FileAnalysis& AddFile(const std::string& path, std::shared_ptr<const FileSegments> file,
                                std::vector<MatchBand>* segmentBands = nullptr);
    const FileAnalysis& AddFile(const std::string& path, FileSegments&& file,
                                std::vector<MatchBand>* segmentBands = nullptr) {
        return AddFile(path, std::make_shared<const FileSegments>(std::move(file)), segmentBands);
    }
    const JobAnalysis& Result() const { return m_result; }

private:
    MatchBand BandOf(const FileSegments& file, const SegmentRecord& segment, uint32_t fileNumber);

    std::vector<std::shared_ptr<const FileSegments>> m_files;
    QHash<uint64_t, uint32_t> m_lastFileOfText;  // exact key -> latest file number
    CFuzzyIndex m_index;
    JobAnalysis m_result;
};
