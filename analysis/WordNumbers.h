#pragma once
#include <cstdint>
#include <mutex>

#include "analysis/HashKeyMap.h"
#include "analysis/Segment.h"

// Dense numbers for the words (hashes) of a job, given out on the workers that read the files:
// the match index then finds a word's entry by its number, instead of hashing every word again
// on the one thread that bands the whole job. Numbers depend on the order in which workers come,
// so they only ever index; nothing is ordered by them. Safe to use from several threads.
class CWordNumbers {
public:
    // Numbers the words of the file's segments that have no number yet.
    void Number(FileSegments& file);

private:
    std::mutex m_mutex;
    HashKeyMap<uint32_t> m_numbers;
};
