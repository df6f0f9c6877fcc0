#include "analysis/SentenceSplitter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "analysis/SentenceBreaks.h"
#include "text/CharacterClass.h"

namespace {

using namespace std::string_view_literals;

// Lower case, with their full stops: abbreviations that usually stand inside a sentence.
constexpr std::array kAbbreviations = {
    u"e.g."sv,  u"i.e."sv, u"cf."sv,  u"vs."sv,  u"dr."sv,   u"mr."sv,     u"mrs."sv, u"ms."sv,   u"prof."sv,
    u"st."sv,   u"no."sv,  u"nos."sv, u"fig."sv, u"figs."sv, u"approx."sv, u"ca."sv,  u"resp."sv, u"ref."sv,
    u"vol."sv,  u"p."sv,   u"pp."sv,  u"z.b."sv, u"u.a."sv,  u"bzw."sv,    u"vgl."sv, u"nr."sv,   u"ggf."sv,
    u"usw."sv,  u"d.h."sv, u"s."sv,   u"abb."sv, u"inkl."sv, u"zzgl."sv,   u"jr."sv,  u"sr."sv,   u"mt."sv,
    u"dipl."sv, u"ing."sv, u"hr."sv,  u"fr."sv,  u"sog."sv,  u"evtl."sv,   u"max."sv, u"min."sv,
};

char32_t CodePointAt(QStringView text, qsizetype at) {
    const QChar unit = text[at];
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[at + 1]);
    return unit.unicode();
}

char32_t CodePointBefore(QStringView text, qsizetype at) {
    const QChar unit = text[at - 1];
    if (unit.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], unit);
    return unit.unicode();
}

bool JoinsWord(char32_t codePoint) {
    const CharacterClass cls = ClassifyCodePoint(codePoint);
    // An unpaired surrogate (CodePointAt gives it alone) is text to the count.
    return cls == CharacterClass::Text || cls == CharacterClass::Invisible || cls == CharacterClass::HighSurrogate ||
           cls == CharacterClass::LowSurrogate;
}

// Whether what follows a CJK sign or a Unicode separator, past any invisible characters, is a
// mark or joiner that the count takes as part of the sign's word.
bool AttachesToSignBefore(QStringView paragraph, qsizetype at) {
    if (ClassifyCodePoint(CodePointBefore(paragraph, at)) != CharacterClass::Standalone) return false;
    while (at < paragraph.size()) {
        const char32_t codePoint = CodePointAt(paragraph, at);
        if (ClassifyCodePoint(codePoint) != CharacterClass::Invisible) return AttachesToSign(codePoint);
        at += codePoint > 0xFFFF ? 2 : 1;
    }
    return false;
}

// The count takes a run without white space as one word ("rye.Bread", or the touching blocks of
// a minified web page), so a sentence end inside it would count that word twice; a CJK sign or
// a Unicode separator is a word by itself and may end a sentence with nothing after it, unless
// a mark that joins it follows.
bool CutsAWord(QStringView paragraph, qsizetype at) {
    return (JoinsWord(CodePointBefore(paragraph, at)) && JoinsWord(CodePointAt(paragraph, at))) ||
           AttachesToSignBefore(paragraph, at);
}

// White space trimmed, but not the Unicode separators: Qt takes them for white space, while
// the count takes each for a word, which the sentence must keep.
QStringView TrimmedKeepingSeparators(QStringView text) {
    const auto isBlank = [](QChar c) { return c.isSpace() && !IsUnicodeSeparator(c.unicode()); };
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

QStringView LastWord(QStringView piece) {
    piece = piece.trimmed();
    const qsizetype space = piece.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? piece : piece.sliced(space + 1);
}

}  // namespace

bool CSentenceSplitter::EndsWithAbbreviation(QStringView piece) {
    QStringView word = LastWord(piece);
    while (!word.isEmpty() && (word.front() == u'(' || word.front() == u'"' || word.front() == u'\u201C'))
        word = word.sliced(1);
    if (word.size() < 2 || word.back() != u'.') return false;
    // A single letter and its full stop is an initial: "J. Smith".
    if (word.size() == 2 && word.front().isLetter()) return true;
    return std::any_of(kAbbreviations.begin(), kAbbreviations.end(), [word](std::u16string_view abbreviation) {
        return word.size() == static_cast<qsizetype>(abbreviation.size()) &&
               word.compare(QStringView(abbreviation), Qt::CaseInsensitive) == 0;
    });
}

void CSentenceSplitter::Split(QStringView paragraph, const SentenceHandler& handle) {
    thread_local std::vector<qsizetype> ends;
    ends.clear();
    CSentenceBreaks::Find(paragraph, ends);
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        if (CutsAWord(paragraph, end) || EndsWithAbbreviation(paragraph.sliced(start, end - start))) continue;
        const QStringView sentence = TrimmedKeepingSeparators(paragraph.sliced(start, end - start));
        if (!sentence.isEmpty()) handle(sentence);
        start = end;
    }
    const QStringView rest = TrimmedKeepingSeparators(paragraph.sliced(start));
    if (!rest.isEmpty()) handle(rest);
}
