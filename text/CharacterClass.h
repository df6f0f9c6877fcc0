#pragma once
#include <array>
#include <cstdint>

// What one code point does to the word and character counts (docs/word-counting.md).
enum class CharacterClass : uint8_t {
    Text,        // part of a word run, counts as a character
    Standalone,  // CJK ideograph, kana, Hangul syllable, full-width form: a word by itself
    Space,       // ends a word, counts only among the characters with spaces
    LineEnd,     // ends a word, counts nothing (paragraph marks are not characters)
    Invisible,   // counts nothing and leaves the word it sits in whole
    HighSurrogate,
    LowSurrogate,
};

namespace character_class_detail {

struct ClassRange {
    char32_t first;
    char32_t last;
    CharacterClass cls;
};

// Code units of the Basic Multilingual Plane that are not plain Text. A later range wins over
// an earlier one that it overlaps.
inline constexpr ClassRange kBmpRanges[] = {
    {0x0000, 0x001F, CharacterClass::Invisible},  // controls, among them field and cell marks
    {0x007F, 0x009F, CharacterClass::Invisible},     {0x0009, 0x0009, CharacterClass::Space},  // tab
    {0x000A, 0x000D, CharacterClass::LineEnd},  // \n, \v manual line break, \f page break, \r
    {0x0085, 0x0085, CharacterClass::LineEnd},  // next line
    {0x0020, 0x0020, CharacterClass::Space},         {0x00A0, 0x00A0, CharacterClass::Space},  // no-break space
    {0x00AD, 0x00AD, CharacterClass::Invisible},                                               // soft (optional) hyphen
    {0x061C, 0x061C, CharacterClass::Invisible},                                               // Arabic letter mark
    {0x1680, 0x1680, CharacterClass::Space},                                                   // ogham space mark
    {0x2000, 0x200A, CharacterClass::Space},                                                   // en quad .. hair space
    {0x200B, 0x200F, CharacterClass::Invisible},   // zero width space, ZWNJ, ZWJ, LRM, RLM
    {0x2028, 0x2029, CharacterClass::LineEnd},     // line and paragraph separators
    {0x202A, 0x202E, CharacterClass::Invisible},   // directional embeddings and overrides
    {0x202F, 0x202F, CharacterClass::Space},       // narrow no-break space
    {0x205F, 0x205F, CharacterClass::Space},       // medium mathematical space
    {0x2060, 0x206F, CharacterClass::Invisible},   // word joiner, invisible operators, isolates
    {0x3000, 0x3000, CharacterClass::Space},       // ideographic space
    {0x3001, 0x30FF, CharacterClass::Standalone},  // CJK punctuation, Hiragana, Katakana
    {0x302A, 0x302F, CharacterClass::Text},        // combining tone marks: they join the sign before
    {0x3099, 0x309A, CharacterClass::Text},        // combining sound marks: likewise
    {0x31F0, 0x31FF, CharacterClass::Standalone},  // Katakana phonetic extensions
    {0x3400, 0x4DBF, CharacterClass::Standalone},  // CJK Unified Ideographs Extension A
    {0x4E00, 0x9FFF, CharacterClass::Standalone},  // CJK Unified Ideographs
    {0xAC00, 0xD7A3, CharacterClass::Standalone},  // Hangul syllables
    {0xD800, 0xDBFF, CharacterClass::HighSurrogate}, {0xDC00, 0xDFFF, CharacterClass::LowSurrogate},
    {0xF900, 0xFAFF, CharacterClass::Standalone},  // CJK Compatibility Ideographs
    {0xFEFF, 0xFEFF, CharacterClass::Invisible},   // byte-order mark, zero width no-break space
    {0xFF01, 0xFF60, CharacterClass::Standalone},  // full-width forms
    {0xFF61, 0xFF9F, CharacterClass::Standalone},  // half-width Katakana and its punctuation
    {0xFFE0, 0xFFE6, CharacterClass::Standalone},  // full-width signs
};

inline constexpr ClassRange kSupplementaryRanges[] = {
    {0x1AFF0, 0x1B16F, CharacterClass::Standalone},  // Kana supplements and extensions
    {0x20000, 0x3FFFF, CharacterClass::Standalone},  // ideographic planes: Extensions B to I, compatibility
    {0xE0000, 0xE007F, CharacterClass::Invisible},   // tags, as in flag emoji sequences
};

// Two levels: the high byte of a code unit picks a block of 256 classes. Most pages hold one
// class throughout, so equal pages share a block and the table stays a few kilobytes.
constexpr int kMaxBlocks = 16;
using Block = std::array<CharacterClass, 256>;
struct BmpTable {
    std::array<uint8_t, 256> blockOfPage{};
    std::array<Block, kMaxBlocks> blocks{};
};

constexpr BmpTable BuildBmpTable() {
    std::array<CharacterClass, 0x10000> flat{};
    for (const ClassRange& range : kBmpRanges)
        for (char32_t unit = range.first; unit <= range.last; ++unit) flat[unit] = range.cls;

    BmpTable table;
    int blockCount = 0;
    for (int page = 0; page < 256; ++page) {
        Block block{};
        for (int low = 0; low < 256; ++low) block[low] = flat[page << 8 | low];
        int index = 0;
        while (index < blockCount && table.blocks[index] != block) ++index;
        if (index == blockCount) {
            if (blockCount == kMaxBlocks) throw "kMaxBlocks is too small for the class ranges";
            table.blocks[blockCount++] = block;
        }
        table.blockOfPage[page] = static_cast<uint8_t>(index);
    }
    return table;
}

inline constexpr BmpTable kBmpTable = BuildBmpTable();

}  // namespace character_class_detail

constexpr CharacterClass ClassifyCodeUnit(char16_t unit) {
    using namespace character_class_detail;
    return kBmpTable.blocks[kBmpTable.blockOfPage[unit >> 8]][unit & 0xFF];
}

// Code points beyond the Basic Multilingual Plane, from a decoded surrogate pair.
constexpr CharacterClass ClassifySupplementary(char32_t codePoint) {
    for (const auto& range : character_class_detail::kSupplementaryRanges)
        if (codePoint >= range.first && codePoint <= range.last) return range.cls;
    return CharacterClass::Text;
}
