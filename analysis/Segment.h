#pragma once
#include <QStringView>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

// A word, number, punctuation mark or CJK sign of a segment, as the fuzzy match compares it
// (docs/analysis.md): hashes of its case-folded and its exact text and its weight.
// Every segment's tokens are kept for the whole job, so they are packed: 32-bit hashes tell
// tokens apart well enough within the two segments that are compared.
struct SegmentToken {
    uint32_t folded = 0;
    uint32_t exact = 0;
    uint8_t weight = 0;  // 2 for a word, number or CJK sign, 1 for punctuation
    bool isNumber = false;
    bool isWord = false;  // a word or CJK sign: what the match index looks up
};
static_assert(sizeof(SegmentToken) == 12);

// One segment of a file, without its text: what the analysis needs to band it.
struct SegmentRecord {
    uint64_t exactKey = 0;  // the text with white space collapsed, hashed
    uint32_t words = 0;
    uint32_t characters = 0;
    uint32_t charactersWithSpaces = 0;
    uint32_t firstToken = 0;  // into FileSegments::tokens
    uint32_t tokenCount = 0;
    uint32_t firstWord = 0;  // its distinct words, sorted, in FileSegments::words
    uint32_t wordCount = 0;
    uint32_t weight = 0;    // of its tokens
    uint64_t wordBits = 0;  // a bit for each of its words (WordBit)
};

// The bit of a word (a hash) in a segment's word bits: a word two segments share has its bit set
// in both, which bounds the words they share at the cost of a few bit tests.
inline uint64_t WordBit(uint64_t word) { return uint64_t{1} << (word >> 58); }

// The segments of one file in the order of its text.
struct FileSegments {
    std::pmr::vector<SegmentRecord> segments;
    std::pmr::vector<SegmentToken> tokens;
    // The distinct words (folded hashes) of each segment, sorted: what the match index looks up,
    // made here on the worker that reads the file rather than while the job waits for the index.
    std::pmr::vector<uint64_t> words;
    // The job's number of each of those words (CWordNumbers), once numbered.
    std::pmr::vector<uint32_t> wordNumbers;

    FileSegments() = default;
    // A copy in memory from `resource`, each list just as long as it is.
    FileSegments(const FileSegments& other, std::pmr::memory_resource* resource);

    std::span<const SegmentToken> TokensOf(const SegmentRecord& segment) const {
        return {tokens.data() + segment.firstToken, segment.tokenCount};
    }
    std::span<const uint64_t> WordsOf(const SegmentRecord& segment) const {
        return {words.data() + segment.firstWord, segment.wordCount};
    }
    std::span<const uint32_t> WordNumbersOf(const SegmentRecord& segment) const {
        return {wordNumbers.data() + segment.firstWord, segment.wordCount};
    }

    // Adds the segment; one without words is no segment and is dropped.
    void Add(QStringView text);
    // Makes room for the segments of about this much more text at once, rather than growing
    // step by step and copying as they come.
    void ReserveFor(qsizetype textLength);
};

// The tokens of a segment's text (docs/analysis.md), appended to tokens.
void AppendSegmentTokens(QStringView text, std::pmr::vector<SegmentToken>& tokens);
// The total weight of the tokens.
uint32_t TokenWeight(std::span<const SegmentToken> tokens);
