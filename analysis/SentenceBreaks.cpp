#include "analysis/SentenceBreaks.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

#include "text/CharacterClass.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Latin letters and punctuation, white space and typographic quotes and dashes: characters among
// which ".", "!" and "?" are the only sentence terminators.
bool InLatinText(char16_t unit) {
    if (static_cast<char16_t>(unit - 0x20) < 0x5F) return true;  // printable ASCII, nearly all of it
    if (unit < 0x20) return unit == u'\t' || unit == u'\v' || unit == u'\f';
    if (unit < 0x7F) return true;
    if (unit < 0xA0) return false;  // DEL, the C1 controls and the next-line mark
    return unit < 0x250 || (unit >= 0x2010 && unit <= 0x2023) || unit == 0x2026 || unit == 0x20AC;
}

// A format character, which the rules take as part of the character before it.
constexpr char16_t kSoftHyphen = 0x00AD;

bool IsTerminator(char16_t unit) { return unit == u'.' || unit == u'!' || unit == u'?'; }

// The first terminator at or after index, size when there is none, or -1 at a character outside
// Latin text. Runs of printable ASCII without a terminator, most of any text, are passed over
// eight characters at a time where the processor has SSE2.
qsizetype NextTerminator(const char16_t* text, qsizetype index, qsizetype size) {
    for (;;) {
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi16(0x20), printableSpan = _mm_set1_epi16(0x7E - 0x20),
                      zero = _mm_setzero_si128(), fullStop = _mm_set1_epi16(u'.'),
                      exclamation = _mm_set1_epi16(u'!'), question = _mm_set1_epi16(u'?');
        for (; size - index >= 8; index += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + index));
            const __m128i printable =
                _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, space), printableSpan), zero);
            const __m128i terminator =
                _mm_or_si128(_mm_cmpeq_epi16(units, fullStop),
                             _mm_or_si128(_mm_cmpeq_epi16(units, exclamation), _mm_cmpeq_epi16(units, question)));
            if (_mm_movemask_epi8(_mm_andnot_si128(terminator, printable)) != 0xFFFF) break;
        }
#endif
        for (const qsizetype stop = std::min(index + 8, size); index < stop; ++index) {
            if (IsTerminator(text[index])) return index;
            if (!InLatinText(text[index])) return -1;
        }
        if (index == size) return size;
    }
}

const std::array<bool, 0x250> kLatinLetters = [] {
    std::array<bool, 0x250> letters{};
    for (char16_t each = 0; each < letters.size(); ++each) letters[each] = QChar::isLetter(each);
    return letters;
}();

bool IsLetter(char16_t unit) { return unit < kLatinLetters.size() && kLatinLetters[unit]; }

// The commonest ends of a sentence: a word of ASCII letters after a space, one sign, and spaces
// and a capital (" word. Next"), where the rules break before the capital, or nothing more at
// the end of the paragraph (" word."), where they break only at its end. Where in the stretch
// the break is, 0 for none, or -1 when the stretch is any other and the finder must decide.
qsizetype PlainBreak(QStringView stretch, bool endsParagraph) {
    constexpr qsizetype kFinderDecides = -1;
    const char16_t* text = stretch.utf16();
    const qsizetype size = stretch.size();
    qsizetype at = text[0] == u' ' ? 1 : 0;
    const qsizetype wordStart = at;
    while (at < size && IsAsciiLetter(text[at])) ++at;
    if (at == wordStart || at == size || !IsTerminator(text[at++])) return kFinderDecides;
    const qsizetype signEnd = at;
    while (at < size && text[at] == u' ') ++at;
    if (at == size) return endsParagraph ? 0 : kFinderDecides;
    const bool capitalEnds = at == size - 1 && static_cast<char16_t>(text[at] - u'A') < 26;
    return at > signEnd && capitalEnds ? at : kFinderDecides;
}

void AppendBoundaries(QStringView paragraph, qsizetype offset, std::vector<qsizetype>& ends) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, paragraph.data(), static_cast<int>(paragraph.size()));
    while (finder.toNextBoundary() >= 0)
        if (finder.position() < paragraph.size()) ends.push_back(offset + finder.position());
}

}  // namespace

bool CSentenceBreaks::FindAroundTerminators(QStringView paragraph, std::vector<qsizetype>& ends) {
    const char16_t* text = paragraph.utf16();
    const qsizetype size = paragraph.size();
    const size_t endsBefore = ends.size();
    const auto notLatin = [&] {
        ends.resize(endsBefore);
        return false;
    };
    const auto flush = [&](qsizetype start, qsizetype end) {
        if (end <= start) return;
        const QStringView stretch = paragraph.sliced(start, end - start);
        const qsizetype plain = PlainBreak(stretch, end == size);
        if (plain > 0)
            ends.push_back(start + plain);
        else if (plain < 0)
            AppendBoundaries(stretch, start, ends);
    };
    // Stretches that overlap are run as one.
    qsizetype stretchStart = 0, stretchEnd = 0;
    for (qsizetype index = 0; index < size;) {
        index = NextTerminator(text, index, size);
        if (index < 0) return notLatin();
        if (index == size) break;
        qsizetype start = index;
        // back to the word before the sign, whose letters the finder counts, and the sign before it
        while (start > 0 && !IsLetter(text[start - 1])) --start;
        while (start > 0 && (IsLetter(text[start - 1]) || text[start - 1] == kSoftHyphen)) --start;
        start = std::max<qsizetype>(start - 1, 0);
        for (; index < size && !IsLetter(text[index]); ++index)
            if (!InLatinText(text[index])) return notLatin();
        index = std::min(index + 1, size);
        if (start >= stretchEnd) {
            flush(stretchStart, stretchEnd);
            stretchStart = start;
        }
        stretchEnd = index;
    }
    flush(stretchStart, stretchEnd);
    return true;
}

void CSentenceBreaks::FindWithBoundaryFinder(QStringView paragraph, std::vector<qsizetype>& ends) {
    AppendBoundaries(paragraph, 0, ends);
}

void CSentenceBreaks::Find(QStringView paragraph, std::vector<qsizetype>& ends) {
    if (!FindAroundTerminators(paragraph, ends)) FindWithBoundaryFinder(paragraph, ends);
}
