#include "analysis/FuzzyIndex.h"

#include <algorithm>

#include "analysis/Similarity.h"

namespace {

constexpr int kLowestMatch = 50;

}  // namespace

bool CFuzzyIndex::Matchable(std::span<const SegmentToken> tokens) {
    return tokens.size() <= kMaxTokens &&
           std::any_of(tokens.begin(), tokens.end(), [](const SegmentToken& token) { return token.isWord; });
}

int CFuzzyIndex::MatchAndAdd(std::span<const SegmentToken> tokens) {
    if (!Matchable(tokens)) return 0;
    SortDistinctWords(tokens);
    const uint32_t weight = TokenWeight(tokens);
    const int best = BestMatch(tokens, weight);
    Add(tokens, weight);
    return best;
}

void CFuzzyIndex::SortDistinctWords(std::span<const SegmentToken> tokens) {
    m_distinct.clear();
    for (const SegmentToken& token : tokens)
        if (token.isWord) m_distinct.push_back(token.folded);
    std::sort(m_distinct.begin(), m_distinct.end());
    m_distinct.erase(std::unique(m_distinct.begin(), m_distinct.end()), m_distinct.end());
}

// A segment that reaches 50% shares at least half of its words with the other, so it shares
// one of any (n - n/2 + 1) of them: those are taken from the rarest words, whose lists are
// the most telling (prefix filtering).
void CFuzzyIndex::CollectCandidates() {
    m_words.clear();
    for (const uint64_t word : m_distinct) {
        const auto found = m_wordPostings.constFind(word);
        if (found == m_wordPostings.cend()) {
            m_words.push_back({0, 0, nullptr});
        } else {
            const Postings& postings = m_postings[*found];
            m_words.push_back({postings.segmentsWithWord, word, &postings});
        }
    }
    std::sort(m_words.begin(), m_words.end());
    m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
    const size_t prefix = std::min(m_words.size(), m_words.size() - m_words.size() / 2 + 1);
    // Hits are counted per segment in place: sorting them cost more than the rest of a lookup.
    // A segment holds at most kMaxTokens words, so half of them fit the count.
    static_assert(kMaxTokens / 2 + 1 <= UINT8_MAX);
    m_hitCounts.resize(m_segments.size());
    m_hits.clear();
    for (size_t index = 0; index < prefix; ++index) {
        const Postings* postings = m_words[index].postings;
        if (!postings) continue;
        const size_t listed = std::min<size_t>(postings->segmentsWithWord, kPostingsPerWord);
        for (size_t slot = 0; slot < listed; ++slot) {
            const uint32_t number = postings->latest[slot];
            if (m_hitCounts[number]++ == 0) m_hits.push_back(number);
        }
    }
    m_candidates.clear();
    for (const uint32_t number : m_hits) {
        m_candidates.emplace_back(m_hitCounts[number], number);
        m_hitCounts[number] = 0;
    }
    // Most shared words first, then the latest segment.
    const size_t kept = std::min(m_candidates.size(), kCandidatesVerified);
    std::partial_sort(m_candidates.begin(), m_candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                      m_candidates.end(), std::greater<>());
    m_candidates.resize(kept);
}

// Each distinct word of either segment that the other lacks is deleted, inserted or replaced
// at a cost of at least 2, the weight of a word.
int CFuzzyIndex::SharedWordBound(const Stored& stored, uint32_t weight) const {
    const uint64_t* other = m_storedWords.data() + stored.firstWord;
    size_t shared = 0;
    for (size_t i = 0, j = 0; i < m_distinct.size() && j < stored.wordCount;) {
        if (m_distinct[i] == other[j]) {
            ++shared, ++i, ++j;
        } else if (m_distinct[i] < other[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    const size_t unmatched = std::max(m_distinct.size(), static_cast<size_t>(stored.wordCount)) - shared;
    const uint64_t longer = std::max(weight, stored.weight);
    const uint64_t distance = std::min<uint64_t>(2 * unmatched, longer);
    return static_cast<int>(100 * (longer - distance) / longer);
}

int CFuzzyIndex::BestMatch(std::span<const SegmentToken> tokens, uint32_t weight) {
    CollectCandidates();
    int best = 0;
    for (const auto& [hits, number] : m_candidates) {
        const Stored& stored = m_segments[number];
        const int floor = std::max(best, kLowestMatch - 1);
        if (SimilarityBound(weight, stored.weight) <= floor || SharedWordBound(stored, weight) <= floor) continue;
        const std::span<const SegmentToken> other(m_tokens.data() + stored.firstToken, stored.tokenCount);
        best = std::max(best, SimilarityAbove(tokens, other, floor));
    }
    // Texts equal to the one looked up never enter the index: whatever differs, it is not 100.
    return best >= kLowestMatch ? std::min(best, 99) : 0;
}

void CFuzzyIndex::Add(std::span<const SegmentToken> tokens, uint32_t weight) {
    const auto number = static_cast<uint32_t>(m_segments.size());
    m_segments.push_back({static_cast<uint32_t>(m_tokens.size()), static_cast<uint32_t>(tokens.size()), weight,
                          static_cast<uint32_t>(m_storedWords.size()), static_cast<uint32_t>(m_distinct.size())});
    m_tokens.insert(m_tokens.end(), tokens.begin(), tokens.end());
    m_storedWords.insert(m_storedWords.end(), m_distinct.begin(), m_distinct.end());
    for (const uint64_t word : m_distinct) {
        auto found = m_wordPostings.find(word);
        if (found == m_wordPostings.end()) {
            found = m_wordPostings.insert(word, static_cast<uint32_t>(m_postings.size()));
            m_postings.emplace_back();
        }
        Postings& postings = m_postings[*found];
        postings.latest[postings.segmentsWithWord % kPostingsPerWord] = number;
        ++postings.segmentsWithWord;
    }
}
