#pragma once
#include <span>

#include "analysis/FuzzyIndex.h"

// The best similarity in percent of the segment to any of the candidates the match index found
// for it, 0 when none reaches 50. A segment equal to the one looked up never is a candidate, so
// the best is at most 99.
int BestSimilarity(const SegmentView& segment, std::span<const SegmentView* const> candidates);
