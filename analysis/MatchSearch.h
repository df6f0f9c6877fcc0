#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisBands.h"
#include "analysis/FuzzyIndex.h"
#include "analysis/HashKeyMap.h"
#include "analysis/Segment.h"

// A segment as the search leaves it: banded when it repeats a text met before or cannot be
// matched, otherwise with candidates still to be verified.
struct SearchedSegment {
    MatchBand band = MatchBand::NoMatch;
    bool verify = false;
    uint32_t candidatesEnd = 0;  // its candidates end here, where those of the segment before end
};

// A file whose segments were searched for, with what is left to verify.
struct SearchedFile {
    std::string path;
    std::shared_ptr<const FileSegments> file;
    std::vector<SearchedSegment> segments;  // one for each of the file's
    std::vector<const SegmentView*> candidates;

    SegmentView ViewOf(size_t segment) const;
};

// Searches each segment of a job's files, given one file after another in list order, among
// every segment before it: finds the repetitions and the candidates for a fuzzy match. What
// the search finds depends only on the texts met, never on how alike the candidates turn out,
// so the candidates can be verified apart, while the search goes on with the next file.
class CMatchSearch {
public:
    // The file is kept: the match index refers to it. Its words must be numbered.
    SearchedFile Search(std::string path, std::shared_ptr<const FileSegments> file);

private:
    // The band of a repetition, or the segment is searched and added to the index.
    SearchedSegment SearchSegment(SearchedFile& searched, size_t segment, uint32_t fileNumber);

    uint32_t m_fileCount = 0;
    std::vector<std::shared_ptr<const FileSegments>> m_files;
    HashKeyMap<uint32_t> m_lastFileOfText;  // exact key -> latest file number
    CFuzzyIndex m_index;
};
