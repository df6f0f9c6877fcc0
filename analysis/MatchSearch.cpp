/*
 * Bands each segment of a file against the text met before it. A segment whose exact key is
 * already known is banded as a repetition on the spot. A first occurrence the fuzzy index can
 * match is searched, added to the index, and left to verify. Its candidates go to the file's one
 * shared list. Each file takes the next file number. Its segments are kept alive, because the
 * index's views point into them.
 */
#include "analysis/MatchSearch.h"

SegmentView SearchedFile::ViewOf(size_t segment) const {
    const SegmentRecord& record = file->segments[segment];
    return {file->TokensOf(record), file->WordsOf(record), file->WordNumbersOf(record), record.weight,
            record.wordBits};
}

SearchedFile CMatchSearch::Search(std::string path, std::shared_ptr<const FileSegments> file) {
    SearchedFile searched{std::move(path), std::move(file), {}, {}};
    // Numbers count up from 0 in the order files are searched, which tells same-file from
    // cross-file repeats.
    const uint32_t fileNumber = m_fileCount++;
    searched.segments.reserve(searched.file->segments.size());
    for (size_t segment = 0; segment < searched.file->segments.size(); ++segment)
        searched.segments.push_back(SearchSegment(searched, segment, fileNumber));
    m_files.push_back(searched.file);
    return searched;
}

SearchedSegment CMatchSearch::SearchSegment(SearchedFile& searched, size_t segment, uint32_t fileNumber) {
    SearchedSegment result;
    // The key gets this file's number only when it is new; `first` marks the text's first
    // occurrence.
    const auto [seen, first] = m_lastFileOfText.try_emplace(searched.file->segments[segment].exactKey, fileNumber);
    if (!first) {
        const bool inThisFile = seen->second == fileNumber;
        // The map keeps the latest file, so a text met in file 0 and twice in file 2 bands
        // CrossFileRepetition, then Repetition.
        seen.value() = fileNumber;
        result.band = inThisFile ? MatchBand::Repetition : MatchBand::CrossFileRepetition;
    } else if (const SegmentView view = searched.ViewOf(segment); CFuzzyIndex::Matchable(view)) {
        // Only the first of equal texts enters the index: a repeat would add nothing to find.
        m_index.SearchAndAdd(view, searched.candidates);
        result.verify = true;
    }
    // A banded segment adds no candidates, so its end equals the end of the segment before it.
    result.candidatesEnd = static_cast<uint32_t>(searched.candidates.size());
    return result;
}
