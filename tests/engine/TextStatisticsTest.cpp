#include <gtest/gtest.h>

#include <string>

#include "text/TextStatistics.h"

namespace {

using namespace std::string_literals;

struct StatisticsCase {
    const char* rule;
    std::u16string text;
    uint32_t words;
    uint32_t characters;
    uint32_t charactersWithSpaces;
};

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
    {"line ends separate and count nothing", u"one\r\ntwo\nthree\vfour\ffive\u2028six\u2029seven\u0085eight", 8, 32,
     32},
    {"only white space", u"\r\n\t \u00A0\u3000\r", 0, 0, 4},
    {"invisible marks join and count nothing", u"in\u00ADvis\u200Bi\u200Cb\u200Dle\uFEFF", 1, 9, 9},
    {"directional marks", u"\u202Bab\u202C\u200Ec\u200Fd\u2066e\u2069\u061C\u2060", 1, 5, 5},
    {"field and cell marks", u"a\u0007b\u0013c\u0014d\u0015e\0f"s, 1, 6, 6},
    {"DEL and C1 controls", u"a\u007Fb\u0080c\u009F", 1, 3, 3},
    {"invisible marks alone are no word", u"\u0007 \uFEFF\u200B", 0, 0, 1},
    {"combining marks are characters of their word", u"e\u0301te\u0301", 1, 5, 5},
    {"combining mark after a space is a word", u"a \u0301", 2, 2, 3},
    {"sound mark joins its kana", u"\u304B\u3099a", 2, 3, 3},
    {"variation selector joins its ideograph", u"\u845B\U000E0100\u845B", 2, 3, 3},
    {"tags of a flag count nothing", u"\U0001F3F4\U000E0067\U000E0062\U000E007F ok", 2, 3, 4},
    {"unpaired surrogates count once", std::u16string{u'a', kLoneHigh, u'b', kLoneLow, u' ', kLoneHigh}, 2, 5, 6},
    {"reversed pair is two lone surrogates", std::u16string{kLoneLow, kLoneHigh}, 1, 2, 2},
};

TEST(TextStatisticsTest, FollowsTheWordProcessorRules) {
    for (const StatisticsCase& example : kCases) {
        SCOPED_TRACE(example.rule);
        const TextStatistics statistics = ComputeTextStatistics(example.text);
        EXPECT_EQ(statistics.words, example.words);
        EXPECT_EQ(statistics.characters, example.characters);
        EXPECT_EQ(statistics.charactersWithSpaces, example.charactersWithSpaces);
    }
}

TEST(TextStatisticsTest, CountsAWholeChunk) {
    std::u16string text;
    for (int i = 0; i < 50000; ++i) text += u"w\u00F6 \U0001F600\u6587x ";  // 8 code units, 4 words, 5 characters
    ASSERT_EQ(text.size(), 400000u);
    const TextStatistics statistics = ComputeTextStatistics(text);
    EXPECT_EQ(statistics.words, 200000u);
    EXPECT_EQ(statistics.characters, 250000u);
    EXPECT_EQ(statistics.charactersWithSpaces, 350000u);
}

}  // namespace
