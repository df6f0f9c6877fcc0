#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The six counts of a piece of text.
class CCounts {
public:
    CCounts() = default;
    virtual ~CCounts() = default;
    CCounts(const CCounts&) = default;
    CCounts& operator=(const CCounts&) = default;

    void Set(uint32_t words, uint32_t characters, uint32_t charactersWithSpaces, uint32_t textLines,
             uint32_t paragraphs, uint32_t pages);
    void SetLinesParagraphsPages(uint32_t textLines, uint32_t paragraphs, uint32_t pages);
    void AddWordsCharacters(uint32_t words, uint32_t characters, uint32_t charactersWithSpaces);
    void Add(const CCounts& other);
    // Characters without spaces take no part in the comparison.
    bool Equals(const CCounts& other) const;
    // Counter 3 or 2 by the cached characters-with-spaces setting.
    uint32_t GetCharacters() const;
    std::string Format() const;
    // Reads six strings from position on (atoi semantics) and advances position past them.
    void Parse(const std::vector<std::string>& fields, size_t& position);

    uint32_t words = 0;
    uint32_t characters = 0;
    uint32_t charactersWithSpaces = 0;
    uint32_t textLines = 0;
    uint32_t paragraphs = 0;
    uint32_t pages = 0;
};
