#include "core/Counts.h"

#include <cstdlib>

#include "core/Settings.h"
#include "core/Strings.h"

void CCounts::Set(uint32_t w, uint32_t c, uint32_t cs, uint32_t l, uint32_t p, uint32_t pg) {
    words = w;
    characters = c;
    charactersWithSpaces = cs;
    SetLinesParagraphsPages(l, p, pg);
}

void CCounts::SetLinesParagraphsPages(uint32_t l, uint32_t p, uint32_t pg) {
    textLines = l;
    paragraphs = p;
    pages = pg;
}

void CCounts::AddWordsCharacters(uint32_t w, uint32_t c, uint32_t cs) {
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

uint32_t CCounts::GetCharacters() const { return CachedCharactersWithSpaces() ? charactersWithSpaces : characters; }

std::string CCounts::Format() const {
    return FormatRaw("%d\t%d\t%d\t%d\t%d\t%d", static_cast<int32_t>(words), static_cast<int32_t>(characters),
                     static_cast<int32_t>(charactersWithSpaces), static_cast<int32_t>(textLines),
                     static_cast<int32_t>(paragraphs), static_cast<int32_t>(pages));
}

void CCounts::Parse(const std::vector<std::string>& fields, size_t& position) {
    uint32_t* counters[] = {&words, &characters, &charactersWithSpaces, &textLines, &paragraphs, &pages};
    for (uint32_t* counter : counters) *counter = static_cast<uint32_t>(std::atoi(fields.at(position++).c_str()));
}
