#include "analysis/Segment.h"

#include <QChar>

#include "text/CharacterClass.h"
#include "text/TextStatistics.h"

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void HashInto(uint64_t& hash, char32_t codePoint) {
    hash ^= codePoint;
    hash *= kFnvPrime;
}

char32_t Fold(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;
    return QChar::toCaseFolded(codePoint);
}

CharacterClass ClassOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? ClassifySupplementary(codePoint) : ClassifyCodeUnit(static_cast<char16_t>(codePoint));
}

bool IsSeparator(CharacterClass cls) { return cls == CharacterClass::Space || cls == CharacterClass::LineEnd; }

bool IsWordCharacter(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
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

bool IsDigit(char32_t codePoint) { return QChar::category(codePoint) == QChar::Number_DecimalDigit; }

// Reads a text code point by code point, a surrogate pair as one.
class CCodePoints {
public:
    explicit CCodePoints(QStringView text) : m_text(text) {}
    bool AtEnd() const { return m_position >= m_text.size(); }
    char32_t Peek(qsizetype ahead = 0) const {
        qsizetype at = m_position;
        char32_t codePoint = 0;
        for (qsizetype step = 0; step <= ahead; ++step) {
            if (at >= m_text.size()) return 0;
            codePoint = Read(at);
        }
        return codePoint;
    }
    char32_t Next() { return Read(m_position); }

private:
    char32_t Read(qsizetype& at) const {
        const QChar unit = m_text[at++];
        if (unit.isHighSurrogate() && at < m_text.size() && m_text[at].isLowSurrogate())
            return QChar::surrogateToUcs4(unit, m_text[at++]);
        return unit.unicode();
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

// One token as it is read: its hashes and what it holds.
class CTokenBuilder {
public:
    void Add(char32_t codePoint) {
        HashInto(m_token.folded, Fold(codePoint));
        m_exact ^= codePoint;
        m_exact *= kFnvPrime;
        m_allDigits = m_allDigits && (IsDigit(codePoint) || codePoint == '.' || codePoint == ',');
        m_empty = false;
    }
    bool Empty() const { return m_empty; }
    void Emit(std::vector<SegmentToken>& tokens, bool isWord, uint8_t weight) {
        if (m_empty) return;
        m_token.exact = static_cast<uint32_t>(m_exact ^ (m_exact >> 32));
        m_token.isNumber = isWord && m_allDigits;
        m_token.isWord = isWord && !m_token.isNumber;
        m_token.weight = weight;
        tokens.push_back(m_token);
        *this = CTokenBuilder();
    }

private:
    SegmentToken m_token{kFnvOffset, 0, 0, false, false};
    uint64_t m_exact = kFnvOffset;
    bool m_allDigits = true;
    bool m_empty = true;
};

constexpr uint8_t kWordWeight = 2;
constexpr uint8_t kPunctuationWeight = 1;

}  // namespace

// Words are runs of letters, marks and digits; a number keeps its inner "." and "," between
// digits ("1,000.50"); every other visible sign, and each CJK sign, is a token of its own.
void AppendSegmentTokens(QStringView text, std::vector<SegmentToken>& tokens) {
    CCodePoints input(text);
    CTokenBuilder word;
    bool wordIsDigits = true;
    while (!input.AtEnd()) {
        const char32_t codePoint = input.Next();
        const CharacterClass cls = ClassOf(codePoint);
        if (cls == CharacterClass::Invisible) continue;
        const bool digitSeparator =
            (codePoint == '.' || codePoint == ',') && !word.Empty() && wordIsDigits && IsDigit(input.Peek());
        if (cls != CharacterClass::Standalone && (IsWordCharacter(codePoint) || digitSeparator)) {
            word.Add(codePoint);
            wordIsDigits = wordIsDigits && (IsDigit(codePoint) || digitSeparator);
            continue;
        }
        word.Emit(tokens, true, kWordWeight);
        wordIsDigits = true;
        if (IsSeparator(cls)) continue;
        CTokenBuilder sign;
        sign.Add(codePoint);
        const bool standalone = cls == CharacterClass::Standalone && IsWordCharacter(codePoint);
        sign.Emit(tokens, standalone, standalone ? kWordWeight : kPunctuationWeight);
    }
    word.Emit(tokens, true, kWordWeight);
}

uint64_t CollapsedTextKey(QStringView text) {
    uint64_t hash = kFnvOffset;
    bool pendingSpace = false;
    bool started = false;
    CCodePoints input(text);
    while (!input.AtEnd()) {
        const char32_t codePoint = input.Next();
        if (IsSeparator(ClassOf(codePoint))) {
            pendingSpace = started;
            continue;
        }
        if (pendingSpace) HashInto(hash, ' ');
        pendingSpace = false;
        started = true;
        HashInto(hash, codePoint);
    }
    return hash;
}

void FileSegments::Add(QStringView text) {
    const TextStatistics statistics = ComputeTextStatistics(text);
    if (statistics.words == 0) return;
    SegmentRecord record;
    record.exactKey = CollapsedTextKey(text);
    record.words = statistics.words;
    record.characters = statistics.characters;
    record.charactersWithSpaces = statistics.charactersWithSpaces;
    record.firstToken = static_cast<uint32_t>(tokens.size());
    AppendSegmentTokens(text, tokens);
    record.tokenCount = static_cast<uint32_t>(tokens.size()) - record.firstToken;
    segments.push_back(record);
}
