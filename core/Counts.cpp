#include "core/Counts.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "core/Settings.h"
#include <string>

void CCounts::Set(uint64_t w, uint64_t c, uint64_t cs, uint64_t l, uint64_t p, uint64_t pg) {
    words = w;
    characters = c;
    charactersWithSpaces = cs;
    SetLinesParagraphsPages(l, p, pg);
}

void CCounts::SetLinesParagraphsPages(uint64_t l, uint64_t p, uint64_t pg) {
    textLines = l;
    paragraphs = p;
    pages = pg;
}

void CCounts::AddWordsCharacters(uint64_t w, uint64_t c, uint64_t cs) {
    words += w;
    characters += c;
    charactersWithSpaces += cs;
}

void CCounts::Add(const CCounts& other) {
    AddWordsCharacters(other.words, other.characters, other.charactersWithSpaces);
    textLines += other.textLines;
    paragraphs += other.paragraphs;
    pages += other.pages;
}

bool CCounts::Equals(const CCounts& other) const {
    return words == other.words && charactersWithSpaces == other.charactersWithSpaces && textLines == other.textLines &&
           paragraphs == other.paragraphs && pages == other.pages;
}

uint64_t CCounts::GetCharacters() const { return CachedCharactersWithSpaces() ? charactersWithSpaces : characters; }

std::string CCounts::Format() const {
    std::string text;
    for (const uint64_t counter : {words, characters, charactersWithSpaces, textLines, paragraphs, pages}) {
        if (!text.empty()) text += '\t';
        text += FormatStoredCount(counter);
    }
    return text;
}

void CCounts::Parse(const std::vector<std::string>& fields, size_t& position) {
    uint64_t* counters[] = {&words, &characters, &charactersWithSpaces, &textLines, &paragraphs, &pages};
    for (uint64_t* counter : counters) *counter = ParseStoredCount(fields.at(position++));
}

std::string FormatStoredCount(uint64_t value) {
    if (value <= std::numeric_limits<uint32_t>::max())
        return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(value)));
    return std::to_string(value);
}

uint64_t ParseStoredCount(const std::string& text) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+')) ++first;
    uint64_t value = 0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<uint64_t>::max();
    // Only the 32-bit writing gives a negative count: -1 stood for 4294967295.
    return negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(value)) : value;
}
