/*
 * Turns a searched file into per-segment bands, verifying candidates where the search left the
 * band open, then adds the file's totals to the job's.
 */
#include "analysis/BandTally.h"

#include <span>

#include "analysis/CandidateVerification.h"

const FileAnalysis& CBandTally::Add(const SearchedFile& searched, std::vector<MatchBand>* segmentBands) {
    FileAnalysis& analysis = m_result.files.emplace_back();
    analysis.path = searched.path;
    uint32_t candidatesStart = 0;
    for (size_t index = 0; index < searched.segments.size(); ++index) {
        const SearchedSegment& found = searched.segments[index];
        MatchBand matched = found.band;
        // The candidates of all segments lie in one flat list, and each segment's run starts where
        // the previous one ended. For example, ends 2, 2, 5 give segment 0 candidates 0–1, segment
        // 1 none and segment 2 candidates 2–4.
        if (found.verify) {
            const std::span<const SegmentView* const> candidates(searched.candidates.data() + candidatesStart,
                                                                 found.candidatesEnd - candidatesStart);
            matched = FuzzyBand(BestSimilarity(searched.ViewOf(index), candidates));
        }
        // Advanced for every segment, verified or not, so later runs stay aligned.
        candidatesStart = found.candidatesEnd;
        if (segmentBands) segmentBands->push_back(matched);
        const SegmentRecord& segment = searched.file->segments[index];
        BandTotals& band = analysis.bands[matched];
        ++band.segments;
        band.words += segment.words;
        band.characters += segment.characters;
        band.charactersWithSpaces += segment.charactersWithSpaces;
    }
    m_result.total.Add(analysis.bands);
    return analysis;
}
