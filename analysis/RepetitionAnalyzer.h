#pragma once
#include <string>
#include <unordered_map>

#include "analysis/AnalysisBands.h"
#include "analysis/FuzzyIndex.h"
#include "analysis/Segment.h"

// Bands the segments of a job's files, given one file after another in list order: each
// segment against every segment before it, in the same file and in the earlier files.
class CRepetitionAnalyzer {
public:
    // Bands the file's segments and adds them to the job's totals; each segment's band is
    // appended to segmentBands when given.
    const FileAnalysis& AddFile(const std::string& path, const FileSegments& file,
                                std::vector<MatchBand>* segmentBands = nullptr);
    const JobAnalysis& Result() const { return m_result; }

private:
    MatchBand BandOf(std::span<const SegmentToken> tokens, uint64_t exactKey, uint32_t fileNumber);

    std::unordered_map<uint64_t, uint32_t> m_lastFileOfText;  // exact key -> latest file number
    CFuzzyIndex m_index;
    JobAnalysis m_result;
};
