#pragma once
#include <span>

#include "analysis/Segment.h"

// How alike two segments are, in percent (docs/analysis.md): 100 * (1 - D / L), rounded
// down, where D is the weighted edit distance between their tokens and L the weight of the
// heavier one. Segments that differ in anything (case, a number, spacing of punctuation)
// reach at most 99.
int SimilarityPercent(std::span<const SegmentToken> a, std::span<const SegmentToken> b);
// The similarity when it is above floor; otherwise some percent at most floor. Gives up on
// the edit distance as soon as no alignment can beat floor, which a search for the best
// match needs and an exact figure does not.
int SimilarityAbove(std::span<const SegmentToken> a, std::span<const SegmentToken> b, int floor);
// The same for segments whose weights (TokenWeight) are known already.
int SimilarityAbove(std::span<const SegmentToken> a, uint32_t aWeight, std::span<const SegmentToken> b,
                    uint32_t bWeight, int floor);
