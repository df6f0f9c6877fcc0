#pragma once
#include <tsl/robin_map.h>

#include <cstddef>
#include <cstdint>

// The analysis's tables are keyed by 64-bit hashes of text, which need no hashing again. A
// table takes its slot from the low bits, and those of a multiplicative hash depend on the
// low bits of the text alone: the high half is folded in.
struct HashKeyFolding {
    size_t operator()(uint64_t key) const noexcept { return static_cast<size_t>(key ^ (key >> 32)); }
};

// Open addressing with robin-hood probing: a look-up costs a fraction of QHash's, and these
// run for every word and segment of a job.
template <typename Value>
using HashKeyMap = tsl::robin_map<uint64_t, Value, HashKeyFolding>;
