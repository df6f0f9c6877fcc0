/*
 * Bands the segments of each added file in turn. An exact repeat of an earlier text is a
 * repetition within the file or across files. Any other segment goes to the fuzzy index, which
 * matches it against earlier segments and takes it in. AddFile tallies segments, words and
 * characters per band into the file's analysis and the job total.
 */
#include "analysis/RepetitionAnalyzer.h"

MatchBand CRepetitionAnalyzer::BandOf(const FileSegments& file, const SegmentRecord& segment, uint32_t fileNumber) {
    const auto [seen, first] = m_lastFileOfText.try_emplace(segment.exactKey, fileNumber);
    if (!first) {
        const bool inThisFile = seen->second == fileNumber;
        // The latest file is recorded, so a later copy in the same file counts as Repetition.
        seen.value() = fileNumber;
        return inThisFile ? MatchBand::Repetition : MatchBand::CrossFileRepetition;
    }
    // Only the first of equal texts enters the index: a repeat would add nothing to find.
    return FuzzyBand(m_index.MatchAndAdd({file.TokensOf(segment), file.WordsOf(segment), file.WordNumbersOf(segment),
                                          segment.weight, segment.wordBits}));
}

const FileAnalysis& CRepetitionAnalyzer::AddFile(const std::string& path, std::shared_ptr<const FileSegments> file,
                                                 std::vector<MatchBand>* segmentBands) {
    // The file's number is its index among the files analysed so far.
    const auto fileNumber = static_cast<uint32_t>(m_result.files.size());
    // The reference returned points into m_result.files and may be invalidated by the next
    // AddFile.
    FileAnalysis& analysis = m_result.files.emplace_back();
    analysis.path = path;
    for (const SegmentRecord& segment : file->segments) {
        const MatchBand matched = BandOf(*file, segment, fileNumber);
        if (segmentBands) segmentBands->push_back(matched);
        BandTotals& band = analysis.bands[matched];
        ++band.segments;
        band.words += segment.words;
        band.characters += segment.characters;
        band.charactersWithSpaces += segment.charactersWithSpaces;
    }
    // The job total grows only once the whole file is banded.
    m_result.total.Add(analysis.bands);
    // The file must outlive the index's references to its segments.
    m_files.push_back(std::move(file));
    return analysis;
}
