#include "analysis/Segment.h"

#include <QChar>
#include <algorithm>
#include <array>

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

CodePointInfo ComputeInfo(char32_t codePoint) {
    const QChar::Category category = QChar::category(codePoint);
    return {QChar::toCaseFolded(codePoint),
            codePoint > 0xFFFF ? ClassifySupplementary(codePoint) : ClassifyCodeUnit(static_cast<char16_t>(codePoint)),
            IsWordCategory(category), category == QChar::Number_DecimalDigit};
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

bool IsAsciiLetter(char16_t unit) { return static_cast<char16_t>((unit | 0x20) - u'a') < 26; }

bool IsSeparator(CharacterClass cls) { return cls == CharacterClass::Space || cls == CharacterClass::LineEnd; }

// The code point at `at`, a surrogate pair as one, and `at` moved past it.
char32_t ReadCodePoint(const char16_t*& at, const char16_t* end) {
    const char16_t unit = *at++;
    if (QChar::isHighSurrogate(unit) && at != end && QChar::isLowSurrogate(*at))
        return QChar::surrogateToUcs4(unit, *at++);
    return unit;
}

// One token as it is read: its hashes and what it holds.
class CTokenBuilder {
public:
    void Add(char32_t codePoint, const CodePointInfo& info) {
        HashInto(m_folded, info.folded);
        HashInto(m_exact, codePoint);
        m_allDigits = m_allDigits && (info.isDigit || codePoint == '.' || codePoint == ',');
        m_empty = false;
    }
    // The same as Add for the letters A-Z and a-z, whose folding is plain.
    void AddAsciiLetter(char16_t letter) {
        HashInto(m_folded, letter | 0x20);
        HashInto(m_exact, letter);
        m_allDigits = false;
        m_empty = false;
    }
    bool Empty() const { return m_empty; }
    void Emit(std::vector<SegmentToken>& tokens, bool isWord, uint8_t weight) {
        if (m_empty) return;
        SegmentToken& token = tokens.emplace_back();
        token.folded = m_folded;
        token.exact = static_cast<uint32_t>(m_exact ^ (m_exact >> 32));
        token.isNumber = isWord && m_allDigits;
        token.isWord = isWord && !token.isNumber;
        token.weight = weight;
        *this = CTokenBuilder();
    }

private:
    uint64_t m_folded = kFnvOffset;
    uint64_t m_exact = kFnvOffset;
    bool m_allDigits = true;
    bool m_empty = true;
};

constexpr uint8_t kWordWeight = 2;
constexpr uint8_t kPunctuationWeight = 1;

// Appends the tokens of a text when given, and returns the hash of its text with every run of
// white space taken as one space, in one pass. Words are runs of letters, marks and digits; a
// number keeps its inner "." and "," between digits ("1,000.50"); every other visible sign, and
// each CJK sign, is a token of its own. The state is kept in locals, which the compiler keeps
// in registers: this runs for every character the analysis reads.
uint64_t ScanSegment(QStringView text, std::vector<SegmentToken>* tokens) {
    uint64_t key = kFnvOffset;
    bool pendingSpace = false;
    bool keyStarted = false;
    CTokenBuilder word;
    bool wordIsDigits = true;
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at != end) {
        // Runs of ASCII letters, the bulk of most text, take a short way.
        if (tokens && IsAsciiLetter(*at)) {
            if (pendingSpace) HashInto(key, ' ');
            pendingSpace = false;
            keyStarted = true;
            do {
                HashInto(key, *at);
                word.AddAsciiLetter(*at);
            } while (++at != end && IsAsciiLetter(*at));
            wordIsDigits = false;
            continue;
        }
        // So does the plain space between them: it ends the word and is kept for the key.
        if (tokens && *at == u' ') {
            ++at;
            pendingSpace = keyStarted;
            word.Emit(*tokens, true, kWordWeight);
            wordIsDigits = true;
            continue;
        }
        const char32_t codePoint = ReadCodePoint(at, end);
        const CodePointInfo info = Describe(codePoint);
        const bool separator = IsSeparator(info.cls);
        if (separator) {
            pendingSpace = keyStarted;
        } else {
            if (pendingSpace) HashInto(key, ' ');
            pendingSpace = false;
            keyStarted = true;
            HashInto(key, codePoint);
        }
        if (!tokens || info.cls == CharacterClass::Invisible) continue;
        const auto nextIsDigit = [at, end] {
            const char16_t* next = at;
            return next != end && Describe(ReadCodePoint(next, end)).isDigit;
        };
        const bool digitSeparator =
            (codePoint == '.' || codePoint == ',') && !word.Empty() && wordIsDigits && nextIsDigit();
        if (info.cls != CharacterClass::Standalone && (info.isWordCharacter || digitSeparator)) {
            word.Add(codePoint, info);
            wordIsDigits = wordIsDigits && (info.isDigit || digitSeparator);
            continue;
        }
        word.Emit(*tokens, true, kWordWeight);
        wordIsDigits = true;
        if (separator) continue;
        CTokenBuilder sign;
        sign.Add(codePoint, info);
        const bool standalone = info.cls == CharacterClass::Standalone && info.isWordCharacter;
        sign.Emit(*tokens, standalone, standalone ? kWordWeight : kPunctuationWeight);
    }
    if (tokens) word.Emit(*tokens, true, kWordWeight);
    return key;
}

}  // namespace

void AppendSegmentTokens(QStringView text, std::vector<SegmentToken>& tokens) { ScanSegment(text, &tokens); }

uint64_t CollapsedTextKey(QStringView text) { return ScanSegment(text, nullptr); }

namespace {

template <typename T>
void ReserveMore(std::vector<T>& items, size_t more) {
    const size_t needed = items.size() + more;
    if (needed > items.capacity()) items.reserve(std::max(needed, 2 * items.capacity()));
}

}  // namespace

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
    record.exactKey = ScanSegment(text, &tokens);
    record.tokenCount = static_cast<uint32_t>(tokens.size()) - record.firstToken;
    record.firstWord = static_cast<uint32_t>(words.size());
    for (const SegmentToken& token : TokensOf(record)) {
        if (token.isWord) words.push_back(token.folded);
        record.weight += token.weight;
    }
    const auto first = words.begin() + record.firstWord;
    std::sort(first, words.end());
    words.erase(std::unique(first, words.end()), words.end());
    record.wordCount = static_cast<uint32_t>(words.size()) - record.firstWord;
    for (const uint64_t word : WordsOf(record)) record.wordBits |= WordBit(word);
    segments.push_back(record);
}
