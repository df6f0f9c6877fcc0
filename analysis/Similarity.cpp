#include "analysis/Similarity.h"

#include <algorithm>
#include <numeric>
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

}  // namespace

uint32_t TokenWeight(std::span<const SegmentToken> tokens) {
    return std::accumulate(tokens.begin(), tokens.end(), 0u,
                           [](uint32_t sum, const SegmentToken& token) { return sum + token.weight; });
}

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
    // Two rows of the edit-distance table, over the tokens of b, in one buffer; the cell to the
    // left is carried in a register.
    thread_local std::vector<uint32_t> rows;
    rows.resize(2 * (bMiddle.size() + 1));
    uint32_t* previous = rows.data();
    uint32_t* current = previous + bMiddle.size() + 1;
    previous[0] = 0;
    for (size_t j = 0; j < bMiddle.size(); ++j) previous[j + 1] = previous[j] + bMiddle[j].weight;
    for (const SegmentToken& token : aMiddle) {
        uint32_t left = previous[0] + token.weight;
        current[0] = left;
        uint32_t rowLeast = left;
        for (size_t j = 0; j < bMiddle.size(); ++j) {
            left = std::min({previous[j + 1] + token.weight, left + bMiddle[j].weight,
                             previous[j] + SubstitutionCost(token, bMiddle[j])});
            current[j + 1] = left;
            rowLeast = std::min(rowLeast, left);
        }
        // Every alignment passes through this row, so none costs less than its least cell.
        if (rowLeast > allowed) return 0;
        std::swap(previous, current);
    }
    const uint32_t distance = std::min(previous[bMiddle.size()], longer);
    if (distance > 0) return static_cast<int>(100ull * (longer - distance) / longer);
    // Free substitutions (numbers) leave a distance of 0 between segments that still differ.
    const bool identical = a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end(), SameToken);
    return identical ? 100 : 99;
}
