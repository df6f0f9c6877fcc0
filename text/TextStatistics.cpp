#include "text/TextStatistics.h"

#include <QChar>
#include <array>
#include <initializer_list>
#include <algorithm>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/CharacterClass.h"

namespace {

// Where the previous visible code point left the count.
enum WordState : uint32_t {
    kOutsideWord = 0,      // after white space or at the start
    kInWord = 1,           // inside a run of Text
    kAfterStandalone = 2,  // after a CJK sign: Text starts a new word, a combining mark does not
};

// What one code point does, packed into one integer so that the inner loop needs no branch:
// bits 0-7 characters, 8-15 spaces, 16-18 "starts a word" in each state, 24-29 the next
// state for each state (two bits each).
constexpr uint32_t PackEffect(uint32_t characters, uint32_t spaces, uint32_t startsWordInStates,
                              WordState nextFromOutside, WordState nextFromWord, WordState nextFromStandalone) {
    return characters | spaces << 8 | startsWordInStates << 16 |
           (nextFromOutside | nextFromWord << 2 | nextFromStandalone << 4) << 24;
}

constexpr uint32_t StatesMask(std::initializer_list<WordState> states) {
    uint32_t mask = 0;
    for (WordState state : states) mask |= 1u << state;
    return mask;
}

constexpr uint32_t kTextEffect =
    PackEffect(1, 0, StatesMask({kOutsideWord, kAfterStandalone}), kInWord, kInWord, kInWord);
constexpr uint32_t kStandaloneEffect = PackEffect(1, 0, StatesMask({kOutsideWord, kInWord, kAfterStandalone}),
                                                  kAfterStandalone, kAfterStandalone, kAfterStandalone);
constexpr uint32_t kSpaceEffect = PackEffect(0, 1, 0, kOutsideWord, kOutsideWord, kOutsideWord);
constexpr uint32_t kLineEndEffect = PackEffect(0, 0, 0, kOutsideWord, kOutsideWord, kOutsideWord);
constexpr uint32_t kInvisibleEffect = PackEffect(0, 0, 0, kOutsideWord, kInWord, kAfterStandalone);
// A combining mark or joiner after a CJK sign belongs to that sign.
constexpr uint32_t kAttachedMarkEffect = PackEffect(1, 0, 0, kOutsideWord, kInWord, kAfterStandalone);

constexpr uint32_t EffectOf(CharacterClass cls) {
    switch (cls) {
        case CharacterClass::Standalone:
            return kStandaloneEffect;
        case CharacterClass::Space:
            return kSpaceEffect;
        case CharacterClass::LineEnd:
            return kLineEndEffect;
        case CharacterClass::Invisible:
            return kInvisibleEffect;
        case CharacterClass::Text:
        case CharacterClass::HighSurrogate:  // unpaired: one code point of text
        case CharacterClass::LowSurrogate:
            break;
    }
    return kTextEffect;
}

constexpr std::array<uint32_t, 256> BuildLatin1Effects() {
    std::array<uint32_t, 256> effects{};
    for (char16_t unit = 0; unit < 256; ++unit) effects[unit] = EffectOf(ClassifyCodeUnit(unit));
    return effects;
}

constexpr std::array<uint32_t, 256> kLatin1Effects = BuildLatin1Effects();

// Bits set in each byte: without a processor flag for it, std::popcount is a library call.
constexpr std::array<uint8_t, 256> BuildBitCounts() {
    std::array<uint8_t, 256> counts{};
    for (int byte = 1; byte < 256; ++byte) counts[byte] = static_cast<uint8_t>((byte & 1) + counts[byte >> 1]);
    return counts;
}

constexpr std::array<uint8_t, 256> kBitCounts = BuildBitCounts();

uint32_t BitCount16(uint32_t mask) { return kBitCounts[mask & 0xFF] + kBitCounts[mask >> 8 & 0xFF]; }

class Tally {
public:
    // Sixteen code units of Latin-1 without invisible ones, as masks of one bit per unit.
    void ApplyBlock(uint32_t textMask, uint32_t spaceMask) {
        const uint32_t inWordBefore = (textMask << 1) | (m_state == kInWord ? 1u : 0u);
        m_characters += BitCount16(textMask);
        m_spaces += BitCount16(spaceMask);
        m_words += BitCount16(textMask & ~inWordBefore);
        m_state = textMask >> 15 ? kInWord : kOutsideWord;
    }

    void Apply(uint32_t effect) {
        m_characters += effect & 0xFF;
        m_spaces += effect >> 8 & 0xFF;
        m_words += effect >> (16 + m_state) & 1;
        m_state = effect >> (24 + 2 * m_state) & 3;
    }

    WordState State() const { return static_cast<WordState>(m_state); }

    TextStatistics Result() const { return {Clamp(m_words), Clamp(m_characters), Clamp(m_characters + m_spaces)}; }

private:
    static uint32_t Clamp(uint64_t value) {
        return value > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                            : static_cast<uint32_t>(value);
    }

    uint64_t m_words = 0;
    uint64_t m_characters = 0;
    uint64_t m_spaces = 0;
    uint32_t m_state = kOutsideWord;
};

// The effect of the code point that starts with `unit` (not ASCII); steps `next` over the low
// half of a surrogate pair.
uint32_t NonAsciiEffect(char16_t unit, const char16_t*& next, const char16_t* end, WordState state) {
    CharacterClass cls = ClassifyCodeUnit(unit);
    char32_t codePoint = unit;
    if (cls == CharacterClass::HighSurrogate && next != end && QChar::isLowSurrogate(*next)) {
        codePoint = QChar::surrogateToUcs4(unit, *next++);
        cls = ClassifySupplementary(codePoint);
    }
    if (cls == CharacterClass::Text && state == kAfterStandalone && AttachesToSign(codePoint))
        return kAttachedMarkEffect;
    return EffectOf(cls);
}

#if defined(__SSE2__)
// Counts the text up to the first block of sixteen code units that is not all Latin-1 or holds an
// invisible one; returns where it stopped. Latin text, the bulk of what is counted, then costs
// a few instructions per sixteen units instead of a table look-up per unit (docs/word-counting.md).
const char16_t* CountLatin1Blocks(const char16_t* next, const char16_t* end, Tally& tally) {
    const auto bytes = [](uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); };
    const auto equal = [](__m128i a, __m128i b) { return _mm_cmpeq_epi8(a, b); };
    const auto inRange = [](__m128i v, __m128i low, __m128i high) {
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, low), v), _mm_cmpeq_epi8(_mm_min_epu8(v, high), v));
    };
    for (; end - next >= 16; next += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next + 8));
        const __m128i highBytes = _mm_packus_epi16(_mm_srli_epi16(first, 8), _mm_srli_epi16(second, 8));
        if (_mm_movemask_epi8(equal(highBytes, _mm_setzero_si128())) != 0xFFFF) break;
        const __m128i units = _mm_packus_epi16(first, second);
        const __m128i space =
            _mm_or_si128(_mm_or_si128(equal(units, bytes(' ')), equal(units, bytes('\t'))), equal(units, bytes(0xA0)));
        const __m128i lineEnd = _mm_or_si128(inRange(units, bytes('\n'), bytes('\r')), equal(units, bytes(0x85)));
        const __m128i control =
            _mm_or_si128(inRange(units, bytes(0x00), bytes(0x1F)), inRange(units, bytes(0x7F), bytes(0x9F)));
        const __m128i invisible =
            _mm_or_si128(_mm_andnot_si128(_mm_or_si128(space, lineEnd), control), equal(units, bytes(0xAD)));
        if (_mm_movemask_epi8(invisible) != 0) break;
        const auto spaceMask = static_cast<uint32_t>(_mm_movemask_epi8(space));
        const auto textMask = ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(space, lineEnd))) & 0xFFFF;
        tally.ApplyBlock(textMask, spaceMask);
    }
    return next;
}
#endif

}  // namespace

TextStatistics ComputeTextStatistics(QStringView text) {
    Tally tally;
    const char16_t* next = text.utf16();
    const char16_t* const end = next + text.size();
    while (next != end) {
#if defined(__SSE2__)
        next = CountLatin1Blocks(next, end, tally);
        if (next == end) break;
#endif
        // The block the blocks could not take, or the rest, unit by unit.
        for (const char16_t* const stop = next + std::min<ptrdiff_t>(16, end - next); next < stop;) {
            const char16_t unit = *next++;
            tally.Apply(unit < 0x100 ? kLatin1Effects[unit] : NonAsciiEffect(unit, next, end, tally.State()));
        }
    }
    return tally.Result();
}
