#include "analysis/Segment.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <numeric>

#include "text/CharacterClass.h"
#include "text/TextStatistics.h"

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void HashInto(uint64_t& hash, char32_t codePoint) {
    hash ^= codePoint;
    hash *= kFnvPrime;
}

// What the tokens and the text key need to know of a code point.
struct CodePointInfo {
    char32_t folded;
    CharacterClass cls;
    bool isWordCharacter;  // a letter, mark or digit
    bool isDigit;
};

bool IsWordCategory(QChar::Category category) {
    switch (category) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            return true;
        default:
            return false;
    }
}

// The Unicode separators break the line like white space: the segment's word count holds them
// (a word each to the count), its tokens and key do not.
CharacterClass TokenClass(char32_t codePoint) {
    return IsUnicodeSeparator(codePoint) ? CharacterClass::Space : ClassifyCodePoint(codePoint);
}

CodePointInfo ComputeInfo(char32_t codePoint) {
    const QChar::Category category = QChar::category(codePoint);
    return {QChar::toCaseFolded(codePoint), TokenClass(codePoint), IsWordCategory(category),
            category == QChar::Number_DecimalDigit};
}

// The scripts of most European and Middle Eastern text lie below U+0800: looked up in a
// table, which spares Qt's property lookups on nearly every character.
constexpr char32_t kTabled = 0x800;

const std::array<CodePointInfo, kTabled> kTabledInfo = [] {
    std::array<CodePointInfo, kTabled> infos{};
    for (char32_t unit = 0; unit < kTabled; ++unit) infos[unit] = ComputeInfo(unit);
    return infos;
}();

CodePointInfo Describe(char32_t codePoint) {
    return codePoint < kTabled ? kTabledInfo[codePoint] : ComputeInfo(codePoint);
}

bool IsSeparator(CharacterClass cls) { return cls == CharacterClass::Space || cls == CharacterClass::LineEnd; }

// The code point at `at`, a surrogate pair as one, and `at` moved past it.
char32_t ReadCodePoint(const char16_t*& at, const char16_t* end) {
    const char16_t unit = *at++;
    if (QChar::isHighSurrogate(unit) && at != end && QChar::isLowSurrogate(*at))
        return QChar::surrogateToUcs4(unit, *at++);
    return unit;
}

// Combines the pieces of the repeat key: a multiply spreads each piece over the upper bits and
// the shift brings them back down.
uint64_t MixIntoKey(uint64_t key, uint64_t piece) {
    key = (key ^ piece) * 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

// The hash of a token's text as it is: its characters but the invisible ones.
uint64_t ExactHash(const char16_t* at, const char16_t* end) {
    uint64_t hash = kFnvOffset;
    while (at != end) {
        const char32_t codePoint = ReadCodePoint(at, end);
        if (Describe(codePoint).cls != CharacterClass::Invisible) HashInto(hash, codePoint);
    }
    return hash;
}

uint32_t FoldTo32Bits(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }

// Where the scan of a segment puts its tokens, and the folded hashes of its words.
struct TokenLists {
    std::pmr::vector<SegmentToken>& tokens;
    std::pmr::vector<uint64_t>& words;
};

// One token as it is read: where it starts and its case-folded hash. Its exact hash is the same
// unless one of its characters folds to another; only then, which costs a capital letter, is it
// made from the token's text when the token ends.
class CTokenBuilder {
public:
    void Add(const char16_t* at, char32_t codePoint, const CodePointInfo& info, bool spaceBefore) {
        Begin(at, spaceBefore);
        HashInto(m_folded, info.folded);
        m_foldingChanges = m_foldingChanges || info.folded != codePoint;
        m_allDigits = m_allDigits && (info.isDigit || codePoint == '.' || codePoint == ',');
    }
    // The same as Add for a run of the letters A-Z and a-z, whose folding is plain; moves at
    // past the run.
    void AddAsciiLetters(const char16_t*& at, const char16_t* end, bool spaceBefore) {
        Begin(at, spaceBefore);
        uint64_t folded = m_folded;
        char16_t lowerCaseBits = 0x20;  // cleared by a capital
        do {
            HashInto(folded, *at | 0x20);
            lowerCaseBits &= *at;
        } while (++at != end && IsAsciiLetter(*at));
        m_folded = folded;
        m_foldingChanges = m_foldingChanges || lowerCaseBits == 0;
        m_allDigits = false;
    }
    bool Empty() const { return m_start == nullptr; }
    // Where in the token a character at `at` stands: 0 when there is none yet.
    uint64_t OffsetOf(const char16_t* at) const { return m_start ? static_cast<uint64_t>(at - m_start) : 0; }

    // Appends the token, which ends before `end`, and adds it to the key; a word's whole
    // folded hash goes to the words too.
    void Emit(TokenLists& lists, const char16_t* end, bool isWord, uint8_t weight, uint64_t& key) {
        if (Empty()) return;
        const uint64_t exact = m_foldingChanges ? ExactHash(m_start, end) : m_folded;
        SegmentToken& token = lists.tokens.emplace_back();
        token.folded = FoldTo32Bits(m_folded);
        token.exact = FoldTo32Bits(exact);
        token.isNumber = isWord && m_allDigits;
        token.isWord = isWord && !token.isNumber;
        token.weight = weight;
        if (token.isWord) lists.words.push_back(m_folded);
        key = MixIntoKey(key, m_spaceBefore ? ~exact : exact);
        *this = CTokenBuilder();
    }

private:
    void Begin(const char16_t* at, bool spaceBefore) {
        if (m_start) return;
        m_start = at;
        m_spaceBefore = spaceBefore;
    }

    uint64_t m_folded = kFnvOffset;
    const char16_t* m_start = nullptr;
    bool m_foldingChanges = false;
    bool m_allDigits = true;
    bool m_spaceBefore = false;  // white space between the token and the one before
};

constexpr uint8_t kWordWeight = 2;
constexpr uint8_t kPunctuationWeight = 1;

// Appends the tokens of a text and returns its repeat key: a hash of its text with every run of
// white space taken as one space, none at either end. The key is made from the tokens, each
// with whether white space stood before it, and the invisible characters with where they
// stand, which together hold the whole text. Words are runs of letters, marks and digits; a
// number keeps its inner "." and "," between digits ("1,000.50"); every other visible sign, and
// each CJK sign, is a token of its own. The state is kept in locals, which the compiler keeps
// in registers: this runs for every character the analysis reads.
uint64_t ScanSegment(QStringView text, TokenLists lists) {
    uint64_t key = kFnvOffset;
    bool pendingSpace = false;  // white space after a character, not yet followed by another
    bool keyStarted = false;
    CTokenBuilder word;
    bool wordIsDigits = true;
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at != end) {
        // Runs of ASCII letters, the bulk of most text, take a short way.
        if (IsAsciiLetter(*at)) {
            word.AddAsciiLetters(at, end, pendingSpace);
            pendingSpace = false;
            keyStarted = true;
            wordIsDigits = false;
            continue;
        }
        // So does the plain space between them: it ends the word.
        if (*at == u' ') {
            word.Emit(lists, at, true, kWordWeight, key);
            ++at;
            pendingSpace = keyStarted;
            wordIsDigits = true;
            continue;
        }
        const char16_t* const start = at;
        const char32_t codePoint = ReadCodePoint(at, end);
        const CodePointInfo info = Describe(codePoint);
        if (info.cls == CharacterClass::Invisible) {
            // Not part of a token, but of the text: in the key with where it stands.
            key = MixIntoKey(key, uint64_t{codePoint} << 32 | uint64_t{pendingSpace} << 31 | word.OffsetOf(start));
            pendingSpace = false;
            keyStarted = true;
            continue;
        }
        const auto nextIsDigit = [at, end] {
            const char16_t* next = at;
            return next != end && Describe(ReadCodePoint(next, end)).isDigit;
        };
        const bool digitSeparator =
            (codePoint == '.' || codePoint == ',') && !word.Empty() && wordIsDigits && nextIsDigit();
        if (info.cls != CharacterClass::Standalone && (info.isWordCharacter || digitSeparator)) {
            word.Add(start, codePoint, info, pendingSpace);
            pendingSpace = false;
            keyStarted = true;
            wordIsDigits = wordIsDigits && (info.isDigit || digitSeparator);
            continue;
        }
        word.Emit(lists, start, true, kWordWeight, key);
        wordIsDigits = true;
        if (IsSeparator(info.cls)) {
            pendingSpace = keyStarted;
            continue;
        }
        CTokenBuilder sign;
        sign.Add(start, codePoint, info, pendingSpace);
        pendingSpace = false;
        keyStarted = true;
        const bool standalone = info.cls == CharacterClass::Standalone && info.isWordCharacter;
        sign.Emit(lists, at, standalone, standalone ? kWordWeight : kPunctuationWeight, key);
    }
    word.Emit(lists, end, true, kWordWeight, key);
    return key;
}

}  // namespace

void AppendSegmentTokens(QStringView text, std::pmr::vector<SegmentToken>& tokens) {
    std::pmr::vector<uint64_t> words;
    ScanSegment(text, {tokens, words});
}

uint32_t TokenWeight(std::span<const SegmentToken> tokens) {
    return std::accumulate(tokens.begin(), tokens.end(), 0u,
                           [](uint32_t sum, const SegmentToken& token) { return sum + token.weight; });
}

namespace {

template <typename T>
void ReserveMore(std::pmr::vector<T>& items, size_t more) {
    const size_t needed = items.size() + more;
    if (needed > items.capacity()) items.reserve(std::max(needed, 2 * items.capacity()));
}

}  // namespace

FileSegments::FileSegments(const FileSegments& other, std::pmr::memory_resource* resource)
    : segments(other.segments, resource),
      tokens(other.tokens, resource),
      words(other.words, resource),
      wordNumbers(other.wordNumbers, resource) {}

// Text has a token in about every five characters and a sentence in about every hundred;
// room not written to costs no memory.
void FileSegments::ReserveFor(qsizetype textLength) {
    const auto length = static_cast<size_t>(textLength);
    ReserveMore(tokens, length / 4 + 16);
    ReserveMore(words, length / 5 + 16);
    ReserveMore(wordNumbers, length / 5 + 16);
    ReserveMore(segments, length / 64 + 4);
}

void FileSegments::Add(QStringView text) {
    const TextStatistics statistics = ComputeTextStatistics(text);
    if (statistics.words == 0) return;
    SegmentRecord record;
    record.words = statistics.words;
    record.characters = statistics.characters;
    record.charactersWithSpaces = statistics.charactersWithSpaces;
    record.firstToken = static_cast<uint32_t>(tokens.size());
    record.firstWord = static_cast<uint32_t>(words.size());
    record.exactKey = ScanSegment(text, {tokens, words});
    record.tokenCount = static_cast<uint32_t>(tokens.size()) - record.firstToken;
    record.weight = TokenWeight(TokensOf(record));
    const auto first = words.begin() + record.firstWord;
    std::sort(first, words.end());
    words.erase(std::unique(first, words.end()), words.end());
    record.wordCount = static_cast<uint32_t>(words.size()) - record.firstWord;
    for (const uint64_t word : WordsOf(record)) record.wordBits |= WordBit(word);
    segments.push_back(record);
}
