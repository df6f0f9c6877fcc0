#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The six counts of a piece of text. Counts are 64-bit so that the sum of many parts or
// many files cannot wrap; readers that give 32-bit figures widen them when they add up.
class CCounts {
public:
    CCounts() = default;
    virtual ~CCounts() = default;
    CCounts(const CCounts&) = default;
    CCounts& operator=(const CCounts&) = default;

    void Set(uint64_t words, uint64_t characters, uint64_t charactersWithSpaces, uint64_t textLines,
             uint64_t paragraphs, uint64_t pages);
    void SetLinesParagraphsPages(uint64_t textLines, uint64_t paragraphs, uint64_t pages);
    void AddWordsCharacters(uint64_t words, uint64_t characters, uint64_t charactersWithSpaces);
    void Add(const CCounts& other);
    // Characters without spaces take no part in the comparison.
    bool Equals(const CCounts& other) const;
    // Counter 3 or 2 by the cached characters-with-spaces setting.
    uint64_t GetCharacters() const;
    std::string Format() const;
    // Reads six counts from position on (see ParseStoredCount) and advances position past them.
    void Parse(const std::vector<std::string>& fields, size_t& position);

    uint64_t words = 0;
    uint64_t characters = 0;
    uint64_t charactersWithSpaces = 0;
    uint64_t textLines = 0;
    uint64_t paragraphs = 0;
    uint64_t pages = 0;
};

// A count as a stored list writes it. Values that fit in 32 bits keep the signed form that
// earlier versions wrote and read back (4294967295 is "-1"); larger ones are written in full.
std::string FormatStoredCount(uint64_t value);
// atoi's leniency (leading blanks, a sign, digits up to the first other character, else 0)
// with 64-bit values. A negative value is the 32-bit signed form of FormatStoredCount.
uint64_t ParseStoredCount(const std::string& text);
