#include "analysis/RepetitionAnalyzer.h"

MatchBand CRepetitionAnalyzer::BandOf(std::span<const SegmentToken> tokens, uint64_t exactKey, uint32_t fileNumber) {
    const auto [seen, isNew] = m_lastFileOfText.try_emplace(exactKey, fileNumber);
    if (!isNew) {
        const bool inThisFile = seen->second == fileNumber;
        seen->second = fileNumber;
        return inThisFile ? MatchBand::Repetition : MatchBand::CrossFileRepetition;
    }
    // Only the first of equal texts enters the index: a repeat would add nothing to find.
    return FuzzyBand(m_index.MatchAndAdd(tokens));
}

const FileAnalysis& CRepetitionAnalyzer::AddFile(const std::string& path, const FileSegments& file,
                                                 std::vector<MatchBand>* segmentBands) {
    const auto fileNumber = static_cast<uint32_t>(m_result.files.size());
    FileAnalysis& analysis = m_result.files.emplace_back();
    analysis.path = path;
    for (const SegmentRecord& segment : file.segments) {
        const std::span<const SegmentToken> tokens(file.tokens.data() + segment.firstToken, segment.tokenCount);
        const MatchBand matched = BandOf(tokens, segment.exactKey, fileNumber);
        if (segmentBands) segmentBands->push_back(matched);
        BandTotals& band = analysis.bands[matched];
        ++band.segments;
        band.words += segment.words;
        band.characters += segment.characters;
        band.charactersWithSpaces += segment.charactersWithSpaces;
    }
    m_result.total.Add(analysis.bands);
    return analysis;
}
