#pragma once
#include <QChar>
#include <array>
#include <cstdint>

// What one code point does to the word and character counts (docs/word-counting.md).
enum class CharacterClass : uint8_t {
    Text,        // part of a word run, counts as a character
    Standalone,  // CJK ideograph, kana, Hangul, full-width form, line separator: a word by itself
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
    {0x007F, 0x009F, CharacterClass::Invisible},  // DEL and the C1 controls
    {0x0009, 0x0009, CharacterClass::Space},      // tab
    {0x000A, 0x000D, CharacterClass::LineEnd},    // \n, \v manual line break, \f page break, \r
    {0x0085, 0x0085, CharacterClass::LineEnd},    // next line
    {0x0020, 0x0020, CharacterClass::Space},
    {0x00A0, 0x00A0, CharacterClass::Space},       // no-break space
    {0x00AD, 0x00AD, CharacterClass::Invisible},   // the word processor's optional hyphen
    {0x1100, 0x11FF, CharacterClass::Standalone},  // Hangul Jamo
    {0x1680, 0x1680, CharacterClass::Space},       // ogham space mark
    {0x2000, 0x200A, CharacterClass::Space},       // en quad .. hair space
    {0x200B, 0x200B, CharacterClass::Invisible},   // zero width space
    {0x2028, 0x2029, CharacterClass::Standalone},  // line and paragraph separators
    {0x202F, 0x202F, CharacterClass::Space},       // narrow no-break space
    {0x205F, 0x205F, CharacterClass::Space},       // medium mathematical space
    {0x2E80, 0x2FDF, CharacterClass::Standalone},  // CJK radicals supplement, Kangxi radicals
    {0x2FF0, 0x2FFF, CharacterClass::Standalone},  // ideographic description
    {0x3000, 0x3000, CharacterClass::Space},       // ideographic space
    // CJK punctuation, kana, Bopomofo, Hangul compatibility Jamo, Kanbun, enclosed and squared CJK,
    // Extension A
    {0x3001, 0x4DBF, CharacterClass::Standalone},
    {0x4E00, 0x9FFF, CharacterClass::Standalone},  // CJK Unified Ideographs
    {0xA960, 0xA97F, CharacterClass::Standalone},  // Hangul Jamo extended A
    {0xAC00, 0xD7FF, CharacterClass::Standalone},  // Hangul syllables, Hangul Jamo extended B
    {0xD800, 0xDBFF, CharacterClass::HighSurrogate},
    {0xDC00, 0xDFFF, CharacterClass::LowSurrogate},
    {0xF900, 0xFAFF, CharacterClass::Standalone},  // CJK Compatibility Ideographs
    {0xFE00, 0xFE0F, CharacterClass::Invisible},   // variation selectors
    {0xFE10, 0xFE1F, CharacterClass::Standalone},  // vertical forms
    {0xFE30, 0xFE6F, CharacterClass::Standalone},  // CJK compatibility forms, small forms
    {0xFEFF, 0xFEFF, CharacterClass::Invisible},   // byte-order mark, zero width no-break space
    {0xFF00, 0xFFEF, CharacterClass::Standalone},  // half- and full-width forms
    {0xFFFC, 0xFFFC, CharacterClass::Invisible},   // object replacement character
};

inline constexpr ClassRange kSupplementaryRanges[] = {
    {0x1B000, 0x1B16F, CharacterClass::Standalone},  // Kana supplement and extension A
    {0x1F200, 0x1F2FF, CharacterClass::Standalone},  // enclosed ideographic supplement
    {0x20000, 0x3FFFF, CharacterClass::Standalone},  // ideographic planes: Extensions B to I, compatibility
    {0xE0100, 0xE01EF, CharacterClass::Invisible},   // variation selectors supplement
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

// Any code point, a decoded surrogate pair or a code unit of the Basic Multilingual Plane.
constexpr CharacterClass ClassifyCodePoint(char32_t codePoint) {
    return codePoint > 0xFFFF ? ClassifySupplementary(codePoint) : ClassifyCodeUnit(static_cast<char16_t>(codePoint));
}

// The letters A-Z and a-z, the bulk of most text, which readers take a short way.
constexpr bool IsAsciiLetter(char16_t unit) { return static_cast<char16_t>((unit | 0x20) - u'a') < 26; }

// The Unicode line and paragraph separators: a break to the reader, but a word to the count
// (Standalone), which text cut into pieces must keep to keep its words.
constexpr bool IsUnicodeSeparator(char32_t codePoint) { return codePoint == 0x2028 || codePoint == 0x2029; }

// Combining marks and the zero-width joiners stay with the CJK sign or separator (Standalone)
// before them instead of starting a word.
inline bool AttachesToSign(char32_t codePoint) {
    return QChar::isMark(codePoint) || codePoint == 0x200C || codePoint == 0x200D;
}
