#include "text/TextStatistics.h"

#include <QChar>
#include <array>
#include <initializer_list>
#include <limits>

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

constexpr std::array<uint32_t, 128> BuildAsciiEffects() {
    std::array<uint32_t, 128> effects{};
    for (char16_t unit = 0; unit < 128; ++unit) effects[unit] = EffectOf(ClassifyCodeUnit(unit));
    return effects;
}

constexpr std::array<uint32_t, 128> kAsciiEffects = BuildAsciiEffects();

class Tally {
public:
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

// Combining marks and the zero-width joiners stay with the CJK sign before them instead of
// starting a word.
bool AttachesToSign(char32_t codePoint) {
    return QChar::isMark(codePoint) || codePoint == 0x200C || codePoint == 0x200D;
}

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

}  // namespace

TextStatistics ComputeTextStatistics(QStringView text) {
    Tally tally;
    const char16_t* next = text.utf16();
    const char16_t* const end = next + text.size();
    while (next != end) {
        const char16_t unit = *next++;
        tally.Apply(unit < 0x80 ? kAsciiEffects[unit] : NonAsciiEffect(unit, next, end, tally.State()));
    }
    return tally.Result();
}
