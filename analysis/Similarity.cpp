#include "analysis/Similarity.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A case-only difference costs half a word; two different numbers cost nothing, as a
// translation carries numbers over as they are, but keep the match below 100.
uint32_t SubstitutionCost(const SegmentToken& a, const SegmentToken& b) {
    if (a.folded == b.folded) return a.exact == b.exact ? 0 : 1;
    if (a.isNumber && b.isNumber) return 0;
    return std::max(a.weight, b.weight);
}

bool SameToken(const SegmentToken& a, const SegmentToken& b) { return a.folded == b.folded && a.exact == b.exact; }

// The two without the tokens they share at their starts and at their ends. Some best alignment
// pairs those with each other at no cost: where one is deleted instead, deleting the token it
// was paired with costs no more, as a token's weight is at most the cost of replacing it by
// another plus the weight of that other (docs/analysis.md).
std::pair<std::span<const SegmentToken>, std::span<const SegmentToken>> WithoutCommonEnds(
    std::span<const SegmentToken> a, std::span<const SegmentToken> b) {
    const size_t shorter = std::min(a.size(), b.size());
    size_t head = 0;
    while (head < shorter && SameToken(a[head], b[head])) ++head;
    size_t tail = 0;
    while (tail < shorter - head && SameToken(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) ++tail;
    return {a.subspan(head, a.size() - head - tail), b.subspan(head, b.size() - head - tail)};
}

// Above any distance an alignment within an allowance can have; room to add weights to.
constexpr uint32_t kBeyond = UINT32_MAX / 4;

// The weighted edit distance of a and b when it is at most `allowed`, otherwise some value above.
// Only the cells of the table that an alignment within the allowance can pass are computed. No
// step changes the difference between the weights of a and of b taken so far by more than it
// costs, so one that reaches a cell has cost at least the difference there, and must still make
// up the difference between the weights left: the cells within reach lie in a band that moves
// along b as the rows go down a (Ukkonen's cut-off, by weight).
uint64_t DistanceWithin(std::span<const SegmentToken> a, std::span<const SegmentToken> b, uint64_t allowed) {
    const size_t columns = b.size() + 1;
    // The weight of b's first j tokens, then two rows of the table; a cell outside the band reads
    // as beyond.
    thread_local std::vector<uint32_t> buffer;
    buffer.assign(3 * columns, kBeyond);
    uint32_t* const takenOfB = buffer.data();
    uint32_t* previous = takenOfB + columns;
    uint32_t* current = previous + columns;
    takenOfB[0] = 0;
    for (size_t j = 0; j < b.size(); ++j) takenOfB[j + 1] = takenOfB[j] + b[j].weight;
    const int64_t apart = int64_t{TokenWeight(a)} - int64_t{takenOfB[b.size()]};
    if (static_cast<uint64_t>(std::abs(apart)) > allowed) return allowed + 1;
    // Within the allowance, (weight of a taken) - (weight of b taken) stays within these.
    const int64_t slack = (static_cast<int64_t>(allowed) - std::abs(apart)) / 2;
    const int64_t leastAhead = std::min<int64_t>(0, apart) - slack;
    const int64_t mostAhead = std::max<int64_t>(0, apart) + slack;
    // The band of a row: the columns whose weight of b taken lies within reach of takenOfA.
    size_t first = 0, last = 0;
    const auto moveBand = [&](int64_t takenOfA) {
        while (first < columns && takenOfB[first] < takenOfA - mostAhead) ++first;
        while (last + 1 < columns && takenOfB[last + 1] <= takenOfA - leastAhead) ++last;
    };
    moveBand(0);
    for (size_t j = first; j <= last; ++j) previous[j] = takenOfB[j];
    int64_t takenOfA = 0;
    for (const SegmentToken& token : a) {
        takenOfA += token.weight;
        moveBand(takenOfA);
        if (first > last) return allowed + 1;
        uint32_t left = kBeyond;
        size_t j = first;
        if (j == 0) {
            left = previous[0] + token.weight;
            current[0] = left;
            j = 1;
        } else {
            current[j - 1] = kBeyond;  // the next row's band starts no earlier
        }
        uint32_t rowLeast = left;
        for (; j <= last; ++j) {
            left = std::min({previous[j] + token.weight, left + b[j - 1].weight,
                             previous[j - 1] + SubstitutionCost(token, b[j - 1])});
            current[j] = left;
            rowLeast = std::min(rowLeast, left);
        }
        // Every alignment passes through this row, so none costs less than its least cell.
        if (rowLeast > allowed) return allowed + 1;
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

int SimilarityPercent(std::span<const SegmentToken> a, std::span<const SegmentToken> b) {
    return SimilarityAbove(a, b, -1);
}

int SimilarityAbove(std::span<const SegmentToken> a, std::span<const SegmentToken> b, int floor) {
    return SimilarityAbove(a, TokenWeight(a), b, TokenWeight(b), floor);
}

int SimilarityAbove(std::span<const SegmentToken> a, uint32_t aWeight, std::span<const SegmentToken> b,
                    uint32_t bWeight, int floor) {
    const uint32_t longer = std::max(aWeight, bWeight);
    if (longer == 0) return 100;
    // A percent above floor needs 100 * (longer - distance) >= (floor + 1) * longer.
    const uint64_t needed = (static_cast<uint64_t>(std::max(floor + 1, 0)) * longer + 99) / 100;
    const uint64_t allowed = longer - std::min<uint64_t>(needed, longer);
    const auto [aMiddle, bMiddle] = WithoutCommonEnds(a, b);
    const uint64_t distance = DistanceWithin(aMiddle, bMiddle, allowed);
    // Then the percent is at most floor, which is all that is asked (and 0 when there is no floor).
    if (distance > allowed) return 0;
    if (distance > 0) return static_cast<int>(100ull * (longer - distance) / longer);
    // Free substitutions (numbers) leave a distance of 0 between segments that still differ.
    const bool identical = a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end(), SameToken);
    return identical ? 100 : 99;
}
