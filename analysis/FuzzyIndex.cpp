#include "analysis/FuzzyIndex.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Asks for every cache line of the object ahead of its use.
template <typename T>
void PrefetchWhole(const T& object) {
    constexpr size_t kCacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

}  // namespace

bool CFuzzyIndex::Matchable(const SegmentView& segment) {
    return segment.tokens.size() <= kMaxTokens && !segment.words.empty();
}

void CFuzzyIndex::SearchAndAdd(const SegmentView& segment, std::vector<const SegmentView*>& candidates) {
    CollectCandidates(segment);
    for (const uint32_t number : m_candidates) candidates.push_back(&m_segments[number]);
    Add(segment);
}

// A segment that reaches 50% shares at least half of its words with the other, so it shares
// one of any (n - n/2 + 1) of them: those are taken from the rarest words, whose lists are
// the most telling (prefix filtering).
void CFuzzyIndex::CollectCandidates(const SegmentView& segment) {
    m_wordKeys.clear();
    m_newWords = 0;
    if (m_wordPostings.size() < segment.words.size()) m_wordPostings.resize(segment.words.size());
    // The counts and rings of the words lie anywhere in memory: fetched together, and while
    // the rarest words are chosen, rather than one miss after another.
    for (const uint32_t number : segment.wordNumbers) {
        if (number >= m_segmentsWithWord.size()) continue;
        __builtin_prefetch(&m_segmentsWithWord[number]);
        if (const Postings* postings = FindPostings(number)) PrefetchWhole(*postings);
    }
    for (size_t index = 0; index < segment.words.size(); ++index) {
        const uint32_t number = segment.wordNumbers[index];
        if (!Indexed(number)) {
            ++m_newWords;
        } else {
            m_wordKeys.push_back(LookupKey(m_segmentsWithWord[number], index));
            m_wordPostings[index] = FindPostings(number);
        }
    }
    // Words never seen before all stand as one, the rarest: they cannot find a candidate.
    const bool hasNewWords = m_newWords > 0;
    const size_t distinct = m_wordKeys.size() + (hasNewWords ? 1 : 0);
    const size_t prefix = std::min(m_wordKeys.size(), distinct - distinct / 2 + 1 - (hasNewWords ? 1 : 0));
    // Only which words are the rarest matters, and their order only to the order of the hits.
    const auto prefixEnd = m_wordKeys.begin() + static_cast<std::ptrdiff_t>(prefix);
    std::nth_element(m_wordKeys.begin(), prefixEnd, m_wordKeys.end());
    std::sort(m_wordKeys.begin(), prefixEnd);
    // Hits are counted per segment in place: sorting them cost more than the rest of a lookup.
    // A segment holds at most kMaxTokens words, so half of them fit the count. The segments hit
    // a second time are listed apart: they are few, and usually all the candidates there are.
    static_assert(kMaxTokens / 2 + 1 <= UINT8_MAX);
    m_hitCounts.resize(m_segments.size());
    // Room for every ring entry taken, written without a check each time.
    const size_t mostHits = prefix * kPostingsPerWord;
    if (m_hitBuffer.size() < mostHits) m_hitBuffer.resize(mostHits);
    if (m_hitAgainBuffer.size() < mostHits / 2) m_hitAgainBuffer.resize(mostHits / 2);
    uint32_t* hit = m_hitBuffer.data();
    uint32_t* hitAgain = m_hitAgainBuffer.data();
    const WeightWindow window = WeightWindow::For(segment.weight);
    for (size_t index = 0; index < prefix; ++index) {
        const Postings& postings = *m_wordPostings[WordIndexOf(m_wordKeys[index])];
        const size_t listed = std::min<size_t>(SegmentsWithWordOf(m_wordKeys[index]), kPostingsPerWord);
        for (size_t slot = 0; slot < listed; ++slot) {
            if (!window.Admits(postings.weights[slot])) continue;
            const uint32_t number = postings.segments[slot];
            const uint8_t hits = m_hitCounts[number]++;
            if (hits == 0)
                *hit++ = number;
            else if (hits == 1)
                *hitAgain++ = number;
        }
    }
    m_hits = {m_hitBuffer.data(), hit};
    m_hitAgain = {m_hitAgainBuffer.data(), hitAgain};
    SelectCandidates(prefix, window);
}

// The kCandidatesVerified segments with the most hits, the latest first among equals. Their
// order does not matter to the best match, but they are verified in the order they were hit,
// the rarest words first: a good match found early lets the others be given up sooner.
void CFuzzyIndex::SelectCandidates(size_t prefix, WeightWindow window) {
    m_candidates.clear();
    if (m_hits.size() <= kCandidatesVerified) {
        m_candidates.assign(m_hits.begin(), m_hits.end());
    } else if (m_hitAgain.size() >= kCandidatesVerified) {
        TakeMostHit(m_hitAgain, kCandidatesVerified);
    } else {
        // All those hit more than once, and the latest of those hit once.
        m_candidates.assign(m_hitAgain.begin(), m_hitAgain.end());
        TakeLatestHitOnce(prefix, window, kCandidatesVerified - m_hitAgain.size());
    }
    for (const uint32_t number : m_hits) m_hitCounts[number] = 0;
}

// Adds the `wanted` segments of the pool with the most hits, the latest among equals: the fewest
// hits taken is found from the number of segments with each count.
void CFuzzyIndex::TakeMostHit(std::span<const uint32_t> pool, size_t wanted) {
    std::array<uint32_t, UINT8_MAX + 1> segmentsWithCount{};
    unsigned most = 0;
    for (const uint32_t number : pool) {
        const uint8_t hits = m_hitCounts[number];
        ++segmentsWithCount[hits];
        most = std::max<unsigned>(most, hits);
    }
    unsigned fewest = most;
    size_t above = 0;  // segments with more hits than the fewest taken
    for (; above + segmentsWithCount[fewest] < wanted; --fewest) above += segmentsWithCount[fewest];
    for (const uint32_t number : pool)
        if (m_hitCounts[number] > fewest) m_candidates.push_back(number);
    TakeLatestWithHits(pool, fewest, wanted - above);
}

// Adds the `wanted` latest segments of the pool hit so many times. Hits come roughly in
// ascending order, so the pool is gone through from the last: once the latest few are kept,
// most of the others are turned away by one comparison.
void CFuzzyIndex::TakeLatestWithHits(std::span<const uint32_t> pool, unsigned hits, size_t wanted) {
    std::array<uint32_t, kCandidatesVerified> latest;  // in ascending order
    size_t kept = 0;
    // A reverse iterator rather than std::views::reverse, which clang (the fuzz build) cannot
    // yet compile against this standard library.
    for (auto from = pool.rbegin(); from != pool.rend(); ++from) {
        const uint32_t number = *from;
        if (m_hitCounts[number] != hits || (kept == wanted && number < latest[0])) continue;
        size_t at = kept < wanted ? kept++ : 0;
        for (; at > 0 && latest[at - 1] > number; --at) latest[at] = latest[at - 1];
        for (; at + 1 < kept && latest[at + 1] < number; ++at) latest[at] = latest[at + 1];
        latest[at] = number;
    }
    m_candidates.insert(m_candidates.end(), latest.begin(), latest.begin() + static_cast<std::ptrdiff_t>(kept));
}

// Adds the `wanted` latest segments hit once, in ascending order. A ring holds its word's
// latest segments in the order they came, the newest in the slot last written, so the rings
// of the words taken are walked back from their newest entries together, the newest of all
// first, until enough are found: a few steps instead of a pass over every hit. A segment hit
// once stands in one ring only, within the weight window.
void CFuzzyIndex::TakeLatestHitOnce(size_t prefix, WeightWindow window, size_t wanted) {
    m_walks.clear();
    for (size_t index = 0; index < prefix; ++index) {
        const uint32_t segmentsWithWord = SegmentsWithWordOf(m_wordKeys[index]);
        m_walks.push_back({m_wordPostings[WordIndexOf(m_wordKeys[index])],
                           std::min<size_t>(segmentsWithWord, kPostingsPerWord),
                           (segmentsWithWord - 1) % kPostingsPerWord});
    }
    const size_t first = m_candidates.size();
    while (m_candidates.size() - first < wanted) {
        RingWalk* newest = nullptr;
        for (RingWalk& walk : m_walks)
            if (walk.left > 0 && (!newest || walk.Next() > newest->Next())) newest = &walk;
        if (!newest) break;
        const uint32_t number = newest->Next();
        const bool inWindow = window.Admits(newest->postings->weights[newest->slot]);
        newest->slot = (newest->slot + kPostingsPerWord - 1) % kPostingsPerWord;
        --newest->left;
        if (inWindow && m_hitCounts[number] == 1) m_candidates.push_back(number);
    }
    std::reverse(m_candidates.begin() + static_cast<std::ptrdiff_t>(first), m_candidates.end());
}

void CFuzzyIndex::Add(const SegmentView& segment) {
    const auto number = static_cast<uint32_t>(m_segments.size());
    m_segments.push_back(segment);
    for (const uint32_t word : segment.wordNumbers) {
        Postings& postings = MakeEntry(word);
        const size_t slot = m_segmentsWithWord[word]++ % kPostingsPerWord;
        postings.segments[slot] = number;
        postings.weights[slot] = static_cast<uint16_t>(segment.weight);
    }
}

CFuzzyIndex::Postings& CFuzzyIndex::MakeEntry(uint32_t word) {
    if (word >= m_segmentsWithWord.size())
        m_segmentsWithWord.resize(std::max<size_t>(word + 1, 2 * m_segmentsWithWord.size()));
    while (word / kPostingsPerChunk >= m_postings.size()) m_postings.push_back(std::make_unique_for_overwrite<PostingsChunk>());
    return RingAt(word);
}
