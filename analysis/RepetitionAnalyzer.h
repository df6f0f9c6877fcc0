#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/BandTally.h"
#include "analysis/MatchSearch.h"
#include "analysis/Segment.h"
#include "analysis/WordNumbers.h"

// Bands the segments of a job's files, given one file after another in list order: each
// segment against every segment before it, in the same file and in the earlier files. The
// search and the verification of each file follow each other here; CBackgroundBanding runs
// them side by side.
class CRepetitionAnalyzer {
public:
    // The files' words are numbered by `numbers`, which the collectors of their text may share.
    explicit CRepetitionAnalyzer(std::shared_ptr<CWordNumbers> numbers = std::make_shared<CWordNumbers>())
        : m_numbers(std::move(numbers)) {}

    // Bands the file's segments and adds them to the job's totals; each segment's band is
    // appended to segmentBands when given. The file is kept: the match index refers to it. Its
    // words must have been numbered by this analyzer's numbers.
    const FileAnalysis& AddFile(const std::string& path, std::shared_ptr<const FileSegments> file,
                                std::vector<MatchBand>* segmentBands = nullptr) {
        return m_tally.Add(m_search.Search(path, std::move(file)), segmentBands);
    }
    // Numbers the file's words and bands it.
    const FileAnalysis& AddFile(const std::string& path, FileSegments&& file,
                                std::vector<MatchBand>* segmentBands = nullptr) {
        m_numbers->Number(file);
        return AddFile(path, std::make_shared<const FileSegments>(std::move(file)), segmentBands);
    }
    const JobAnalysis& Result() const { return m_tally.Result(); }

private:
    std::shared_ptr<CWordNumbers> m_numbers;
    CMatchSearch m_search;
    CBandTally m_tally;
};
