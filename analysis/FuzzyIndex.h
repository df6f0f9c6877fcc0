#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "analysis/Segment.h"

// A segment as the match index sees it. The index keeps these views, so the segments they
// show must outlive it.
struct SegmentView {
    std::span<const SegmentToken> tokens;
    std::span<const uint64_t> words;        // distinct, sorted
    std::span<const uint32_t> wordNumbers;  // of each of the words (CWordNumbers)
    uint32_t weight = 0;
    uint64_t wordBits = 0;
};

// The segments met so far, found again by their words: an inverted index from a word to the
// segments that hold it, so that a segment is compared with a few likely ones instead of all
// (docs/analysis.md). Each word keeps only its latest segments, so a lookup costs the same
// however large the job grows.
class CFuzzyIndex {
public:
    // Segments in each word's list, candidates verified by the edit distance per segment, and
    // the longest segment (in tokens) that is matched at all.
    static constexpr size_t kPostingsPerWord = 32;
    static constexpr size_t kCandidatesVerified = 8;
    static constexpr size_t kMaxTokens = 400;
    static_assert(2 * kMaxTokens <= UINT16_MAX, "a segment's weight fits its ring entry");

    // Appends the segments added before that may be like this one to candidates, and then
    // adds it; which of them is alike is left to BestSimilarity. The views
    // appended stay where they are while more segments are added.
    void SearchAndAdd(const SegmentView& segment, std::vector<const SegmentView*>& candidates);
    // Whether a segment takes part in fuzzy matching: it holds a word and is not too long.
    static bool Matchable(const SegmentView& segment);

private:
    // A ring of the latest segments with a word, and their weights: a segment too light or too
    // heavy to reach 50% is passed over before it takes a candidate's place.
    struct Postings {
        std::array<uint32_t, kPostingsPerWord> segments;
        std::array<uint16_t, kPostingsPerWord> weights;
    };
    // A word of the segment looked up that the index has met before, as a key that orders the
    // words by the segments with them, then by the words themselves (a segment's words are
    // sorted, so by their index): which words a lookup takes never depends on where their lists
    // lie in memory.
    static uint64_t LookupKey(uint32_t segmentsWithWord, size_t wordIndex) {
        return (uint64_t{segmentsWithWord} << 32) | wordIndex;
    }
    static uint32_t SegmentsWithWordOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static size_t WordIndexOf(uint64_t key) { return static_cast<uint32_t>(key); }

    // Adds the segment just looked up.
    void Add(const SegmentView& segment);
    void CollectCandidates(const SegmentView& segment);
    // The weights of the segments that can reach 50% against one of this weight: the lighter must
    // weigh at least half of the heavier, as the difference is inserted or deleted at least.
    struct WeightWindow {
        uint32_t lightest;
        uint32_t span;  // from the lightest to the heaviest
        static WeightWindow For(uint32_t weight) {
            const uint32_t lightest = (weight + 1) / 2;
            return {lightest, 2 * weight - lightest};
        }
        bool Admits(uint32_t weight) const { return weight - lightest <= span; }  // unsigned: either side
    };

    // Chooses among the segments hit by the `prefix` rarest words, within the weight window.
    void SelectCandidates(size_t prefix, WeightWindow window);
    void TakeMostHit(std::span<const uint32_t> pool, size_t wanted);
    void TakeLatestWithHits(std::span<const uint32_t> pool, unsigned hits, size_t wanted);
    void TakeLatestHitOnce(size_t prefix, WeightWindow window, size_t wanted);
    // A deque: the views handed out as candidates stay where they are as more are added.
    std::deque<SegmentView> m_segments;
    // The segments added with each word, by word number; kept apart from the rings, as a
    // lookup sorts by the counts.
    std::vector<uint32_t> m_segmentsWithWord;
    bool Indexed(uint32_t word) const { return word < m_segmentsWithWord.size() && m_segmentsWithWord[word] > 0; }
    // The ring of each word, by word number, so that a lookup finds its rings without reading
    // anything first and can fetch them all ahead. The rings lie in chunks, which stay where
    // they are as more are added: a growing vector copied them all each time it grew. A chunk
    // is not cleared: a ring's slots are read only once written.
    static constexpr uint32_t kPostingsPerChunk = 1024;
    using PostingsChunk = std::array<Postings, kPostingsPerChunk>;
    // The ring of a word whose chunk is made.
    Postings& RingAt(uint32_t word) const { return (*m_postings[word / kPostingsPerChunk])[word % kPostingsPerChunk]; }
    const Postings* FindPostings(uint32_t word) const {
        return word / kPostingsPerChunk < m_postings.size() ? &RingAt(word) : nullptr;
    }
    // Makes room for the word's count and ring, if it has none yet, and gives its ring.
    Postings& MakeEntry(uint32_t word);
    std::vector<std::unique_ptr<PostingsChunk>> m_postings;
    // Scratch space of a lookup, kept to spare allocations.
    std::vector<uint64_t> m_wordKeys;              // LookupKey
    std::vector<const Postings*> m_wordPostings;  // by the index of the word in the segment
    size_t m_newWords = 0;  // of the segment looked up, not in the index yet
    std::vector<uint32_t> m_hitBuffer;
    std::span<const uint32_t> m_hits;  // segments hit, each once, in m_hitBuffer
    std::vector<uint32_t> m_hitAgainBuffer;
    std::span<const uint32_t> m_hitAgain;  // segments hit more than once, each once
    std::vector<uint8_t> m_hitCounts;  // per segment, zero between lookups
    std::vector<uint32_t> m_candidates;
    // A ring walked back from its newest entry: the entries left and the slot of the next.
    struct RingWalk {
        const Postings* postings;
        size_t left;
        size_t slot;
        uint32_t Next() const { return postings->segments[slot]; }
    };
    std::vector<RingWalk> m_walks;
};
