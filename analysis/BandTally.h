#pragma once
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/MatchSearch.h"

// Verifies the candidates the search found for the segments of each file, in the order the
// files were searched, and adds up their bands per file and for the job.
class CBandTally {
public:
    // Each segment's band is appended to segmentBands when given.
    const FileAnalysis& Add(const SearchedFile& searched, std::vector<MatchBand>* segmentBands = nullptr);
    const JobAnalysis& Result() const { return m_result; }

private:
    JobAnalysis m_result;
};
