#include "analysis/CandidateVerification.h"

#include <algorithm>
#include <bit>

#include "analysis/Similarity.h"

namespace {

constexpr int kLowestMatch = 50;

// Whether two segments this far apart at least can reach more than floor percent: the
// similarity, 100 * (longer - distance) / longer rounded down, is above floor exactly when
// 100 * (longer - distance) >= (floor + 1) * longer, which needs no division.
bool CanBeat(uint64_t longer, uint64_t distance, int floor) {
    distance = std::min(distance, longer);
    return 100 * (longer - distance) >= static_cast<uint64_t>(floor + 1) * longer;
}

// Each distinct word of either segment that the other lacks is deleted, inserted or replaced
// at a cost of at least 2, the weight of a word.
bool SharedWordsAllow(const SegmentView& a, const SegmentView& b, size_t shared, int floor) {
    const size_t unmatched = std::max(a.words.size(), b.words.size()) - std::min(shared, a.words.size());
    return CanBeat(std::max(a.weight, b.weight), 2 * uint64_t{unmatched}, floor);
}

// Every word the two share has its bit set in both segments' bits. Words of the segment that
// share a bit with another of its words (wordsOnSharedBits) are counted as maybe shared too, so
// the bound holds however the words fall on the 64 bits.
bool WordBitsAllow(const SegmentView& segment, const SegmentView& other, size_t wordsOnSharedBits, int floor) {
    const auto maybeShared = static_cast<size_t>(std::popcount(segment.wordBits & other.wordBits)) + wordsOnSharedBits;
    return SharedWordsAllow(segment, other, maybeShared, floor);
}

bool SharedWordsAllow(const SegmentView& a, const SegmentView& b, int floor) {
    // A merge without branches on the words: which list moves on cannot be predicted.
    size_t shared = 0;
    for (size_t i = 0, j = 0; i < a.words.size() && j < b.words.size();) {
        const uint64_t left = a.words[i], right = b.words[j];
        shared += left == right;
        i += left <= right;
        j += right <= left;
    }
    return SharedWordsAllow(a, b, shared, floor);
}

}  // namespace

// Before the edit distance, whose cost is the product of the two lengths, each candidate must
// pass bounds on its distance that cost far less: the difference of the weights, then the
// words the two segments share, a quick bound from their word bits and one from a merge of
// their short lists of words.
int BestSimilarity(const SegmentView& segment, std::span<const SegmentView* const> candidates) {
    // The candidates lie anywhere in memory: fetched together rather than one miss after another.
    for (const SegmentView* candidate : candidates) __builtin_prefetch(candidate);
    const size_t wordsOnSharedBits = segment.words.size() - static_cast<size_t>(std::popcount(segment.wordBits));
    int best = 0;
    for (const SegmentView* candidate : candidates) {
        const SegmentView& stored = *candidate;
        const int floor = std::max(best, kLowestMatch - 1);
        // The weights differ by what is inserted or deleted at least.
        const uint32_t longer = std::max(segment.weight, stored.weight);
        if (!CanBeat(longer, longer - std::min(segment.weight, stored.weight), floor) ||
            !WordBitsAllow(segment, stored, wordsOnSharedBits, floor) || !SharedWordsAllow(segment, stored, floor))
            continue;
        best = std::max(best, SimilarityAbove(segment.tokens, segment.weight, stored.tokens, stored.weight, floor));
    }
    return best >= kLowestMatch ? std::min(best, 99) : 0;
}
