/*
 * Checks ComputeTextStatistics, which returns three counts for UTF-16 text: words, characters
 * without spaces and characters with spaces. It first checks them against a table of cases, each
 * named by the rule it shows. The same table is then placed after every offset from 0 to 16 inside
 * a longer Latin text, so counting sixteen units at a time must give the same result as each case
 * alone. Single code points at the edges of the word-forming blocks go between two Latin letters
 * to check how each is classified, and a 400000-unit text checks the totals over a long input.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/TextStatistics.h"

namespace {

using namespace std::string_literals;

// One row of the table: the rule name shown by SCOPED_TRACE when a check fails, the input, and its
// three expected counts. For "Hello world" these are 2 words, 10 characters and 11 with the space.
struct StatisticsCase {
    const char* rule;
    std::u16string text;
    uint32_t words;
    uint32_t characters;
    uint32_t charactersWithSpaces;
};

// A high and a low surrogate kept as single code units, so that cases can build unpaired or
// reversed surrogates, which a valid string literal cannot hold.
const char16_t kLoneHigh = 0xD83D;
const char16_t kLoneLow = 0xDE00;

// The examples of docs/word-counting.md, and the edges around them.
const StatisticsCase kCases[] = {
    {"empty text", u"", 0, 0, 0},
    {"words between spaces", u"Hello world", 2, 10, 11},
    {"leading, trailing and repeated spaces", u"  leading and   trailing  ", 3, 18, 26},
    {"hyphen, slash and apostrophe join", u"well-known and/or don't", 3, 21, 23},
    {"typographic apostrophe joins", u"it\u2019s", 1, 4, 4},
    {"standalone symbols are words", u"salt & pepper - yes \u2014 no", 7, 18, 24},
    {"dash without spaces joins", u"yes\u2014no", 1, 6, 6},
    {"CJK signs stand alone, Latin beside them by spaces", u"Word\u6587\u66F8abc", 4, 9, 9},
    {"Japanese sentence", u"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8", 8, 8, 8},
    {"CJK punctuation is a word", u"\u300C\u5F15\u7528\u300D\u3067\u3059\u3002", 7, 7, 7},
    {"CJK punctuation splits Latin", u"abc\u3001def", 3, 7, 7},
    {"Hangul syllables", u"\uD55C\uAD6D\uC5B4 \uD14D\uC2A4\uD2B8", 6, 6, 7},
    {"full-width forms", u"\uFF21\uFF22\uFF23\uFF01\uFFE5", 5, 5, 5},
    {"half-width katakana", u"\uFF76\uFF80\uFF76\uFF85", 4, 4, 4},
    {"compatibility ideograph", u"\uF900x", 2, 2, 2},
    {"ideograph of extension B is one character", u"abc\U0002000Bdef", 3, 7, 7},
    {"ideographic space separates and is a space", u"\u6771\u4EAC\u3000\u5927\u962A", 4, 4, 5},
    {"emoji is one character", u"I \u2764 \U0001F600", 3, 3, 5},
    {"no-break space separates and is a space", u"10\u00A0km", 2, 4, 5},
    {"French punctuation after no-break space", u"Bonjour\u00A0!", 2, 8, 9},
    {"narrow no-break and other Unicode spaces", u"a\u2002b\u2009c\u202Fd\u205Fe\u1680f", 6, 6, 11},
    {"tab is a space", u"a\tb", 2, 2, 3},
    {"line ends separate and count nothing", u"one\r\ntwo\nthree\vfour\ffive\u0085six", 6, 22, 22},
    {"line and paragraph separators are a character and a word each", u"one\u2028two\u2029 three", 5, 13, 14},
    {"only white space", u"\r\n\t \u00A0\u3000\r", 0, 0, 4},
    {"invisible marks join and count nothing", u"in\u00ADvis\u200Bi\uFFFCb\uFE0Fle\uFEFF", 1, 9, 9},
    {"joiners are characters inside the word", u"i\u200Cb\u200Dle", 1, 6, 6},
    {"joiner after a CJK sign stays with it", u"\u6587\u200D\u6587", 2, 3, 3},
    {"directional and other format marks are characters", u"\u202Bab\u202C\u200Ec\u200Fd\u2066e\u2069\u061C\u2060", 1,
     13, 13},
    {"field and cell marks", u"a\u0007b\u0013c\u0014d\u0015e\0f"s, 1, 6, 6},
    {"DEL and C1 controls", u"a\u007Fb\u0080c\u009F", 1, 3, 3},
    {"invisible marks alone are no word", u"\u0007 \uFEFF\u200B", 0, 0, 1},
    {"combining marks are characters of their word", u"e\u0301te\u0301", 1, 5, 5},
    {"combining mark after a space is a word", u"a \u0301", 2, 2, 3},
    {"combining mark after a CJK sign joins it", u"\u6587\u0301a", 2, 3, 3},
    {"sound mark of the kana block is a sign of its own", u"\u304B\u3099a", 3, 3, 3},
    {"variation selectors count nothing", u"\u845B\U000E0100\u845B \u2764\uFE0F", 3, 3, 4},
    {"tags of a flag are characters", u"\U0001F3F4\U000E0067\U000E0062\U000E007F ok", 2, 6, 7},
    {"emoji, Thai and circled digits join their run", u"\U0001F600\U0001F600 \u0E20\u0E32\u0E29\u0E32 \u2460\u2461x", 3,
     9, 11},
    {"era-name square and Hangul Jamo stand alone", u"\u337B\u1100\u1161", 3, 3, 3},
    {"unpaired surrogates count once", std::u16string{u'a', kLoneHigh, u'b', kLoneLow, u' ', kLoneHigh}, 2, 5, 6},
    {"reversed pair is two lone surrogates", std::u16string{kLoneLow, kLoneHigh}, 1, 2, 2},
};

TEST(TextStatisticsTest, FollowsTheWordProcessorRules) {
    for (const StatisticsCase& example : kCases) {
        SCOPED_TRACE(example.rule);
        // Each case is counted alone, with nothing around it, so leading and trailing edges of the
        // text are exercised here.
        const TextStatistics statistics = ComputeTextStatistics(example.text);
        EXPECT_EQ(statistics.words, example.words);
        EXPECT_EQ(statistics.characters, example.characters);
        EXPECT_EQ(statistics.charactersWithSpaces, example.charactersWithSpaces);
    }
}

// Latin text is counted sixteen units at a time: each example counts the same inside a longer
// text, wherever it falls in those blocks.
TEST(TextStatisticsTest, CountsTheSameAtEveryPositionInALongText) {
    // The text placed after each case adds one word of 20 characters and 21 with its leading
    // space, which keeps the case's last word apart from the b's.
    const std::u16string after = u" " + std::u16string(20, u'b');
    for (const StatisticsCase& example : kCases) {
        // Offsets 0 to 16 place the case's first unit at every position of a sixteen-unit block,
        // and one past it.
        for (uint32_t shift = 0; shift < 17; ++shift) {
            SCOPED_TRACE(testing::Message() << example.rule << " after " << shift << " letters");
            // With shift 0 this prefix is a single space and adds no word, which is why the
            // expected word count adds (shift > 0).
            const std::u16string before = std::u16string(shift, u'a') + u" ";
            const TextStatistics statistics = ComputeTextStatistics(before + example.text + after);
            // For "Hello world" at shift 3: 2 + 1 + 1 = 4 words, 10 + 3 + 20 = 33 characters, and
            // 11 + 3 + 22 = 36 with spaces, where the 22 is both separating spaces plus the 20
            // b's.
            EXPECT_EQ(statistics.words, example.words + (shift > 0) + 1);
            EXPECT_EQ(statistics.characters, example.characters + shift + 20);
            EXPECT_EQ(statistics.charactersWithSpaces, example.charactersWithSpaces + shift + 22);
        }
    }
}

// Builds the UTF-16 text of before, the code point and after; a code point at or above 0x10000
// becomes a surrogate pair. For 0x20000 the offset is 0x10000, whose high ten bits (0x40) give
// 0xD840 and whose low ten bits (0) give 0xDC00.
std::u16string Between(char16_t before, char32_t codePoint, char16_t after) {
    std::u16string text(1, before);
    if (codePoint >= 0x10000) {
        text += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
        text += static_cast<char16_t>(codePoint);
    }
    return text + after;
}

// The first and last code point of every block whose signs are words of their own, and the
// code points just outside them.
const char32_t kSignBlockEdges[] = {
    0x1100, 0x11FF, 0x2028, 0x2029, 0x2E80,  0x2FDF,  0x2FF0,  0x2FFF,  0x3001,  0x303F,
    0x3040, 0x30FF, 0x3100, 0x31EF, 0x31F0,  0x31FF,  0x3200,  0x33FF,  0x3400,  0x4DBF,
    0x4E00, 0x9FFF, 0xA960, 0xA97F, 0xAC00,  0xD7FF,  0xF900,  0xFAFF,  0xFE10,  0xFE1F,
    0xFE30, 0xFE6F, 0xFF00, 0xFFEF, 0x1B000, 0x1B16F, 0x1F200, 0x1F2FF, 0x20000, 0x3FFFF,
};
// Code points just beside those blocks, plus the two joiners that the table's joiner case uses.
// Each must count as one character that stays inside the word of its neighbours.
const char32_t kTextBesideBlocks[] = {
    0x10FF, 0x1200, 0x2027, 0x202A, 0x2E7F, 0x2FE0,  0x2FEF,  0x4DC0,  0xA95F,  0xA980,  0xABFF, 0xF8FF,
    0xFB00, 0xFE20, 0xFE2F, 0xFE70, 0xFFF0, 0x1AFFF, 0x1B170, 0x1F1FF, 0x1F300, 0x40000, 0x200C, 0x200D,
};
// Code points that neither split the word nor count: 'a', one of these and 'b' make one word of
// two characters.
const char32_t kUncounted[] = {0x0001, 0x001F, 0x007F, 0x009F,  0x200B, 0xFE00,
                               0xFE0F, 0xFEFF, 0xFFFC, 0xE0100, 0xE01EF};

TEST(TextStatisticsTest, ClassifiesEveryBlockEdge) {
    // A group of code points given as a pointer range, with the counts that 'a', the code point
    // and 'b' must give together.
    struct Expected {
        const char32_t* first;
        const char32_t* last;
        uint32_t words;
        uint32_t characters;
    };
    const Expected groups[] = {
        {std::begin(kSignBlockEdges), std::end(kSignBlockEdges), 3, 3},
        {std::begin(kTextBesideBlocks), std::end(kTextBesideBlocks), 1, 3},
        {std::begin(kUncounted), std::end(kUncounted), 1, 2},
    };
    for (const Expected& group : groups) {
        for (const char32_t* codePoint = group.first; codePoint != group.last; ++codePoint) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(*codePoint));
            // A sign that stands alone gives three words: 'a', the sign and 'b'. No tested code
            // point is a space, so both character counts must be equal.
            const TextStatistics statistics = ComputeTextStatistics(Between(u'a', *codePoint, u'b'));
            EXPECT_EQ(statistics.words, group.words);
            EXPECT_EQ(statistics.characters, group.characters);
            EXPECT_EQ(statistics.charactersWithSpaces, group.characters);
        }
    }
}

TEST(TextStatisticsTest, CountsAWholeChunk) {
    std::u16string text;
    // The same piece repeats 50000 times, and it holds seven characters when spaces are counted.
    for (int i = 0; i < 50000; ++i) text += u"w\u00F6 \U0001F600\u6587x ";  // 8 code units, 4 words, 5 characters
    // 50000 pieces of 8 units each confirm that the emoji took two code units.
    ASSERT_EQ(text.size(), 400000u);
    const TextStatistics statistics = ComputeTextStatistics(text);
    EXPECT_EQ(statistics.words, 200000u);
    EXPECT_EQ(statistics.characters, 250000u);
    // 50000 × 4 words, 50000 × 5 characters, and 50000 × 7 with the two spaces of each piece.
    EXPECT_EQ(statistics.charactersWithSpaces, 350000u);
}

}  // namespace
