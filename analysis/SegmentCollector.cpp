#include "analysis/SegmentCollector.h"

#include "analysis/SentenceSplitter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A paragraph or page ends; a manual line break (\v) stays inside the paragraph. The readers
// hand a table cell's end over as a paragraph end; a control character left in the text, such
// as 0x07, is invisible to the count and joins the words on either side. The Unicode line and
// paragraph separators are words to the count, which a mark after them joins: they are left to
// the sentence rules, which end a sentence after them where that cuts no word.
bool EndsParagraph(QChar c) {
    if (c.unicode() > u'\r' && c.unicode() < 0x0085) return false;  // nearly every character
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\f':
        case 0x0085:
            return true;
        default:
            return false;
    }
}

// The first paragraph end at or after at, or end. Eight characters at a time where the processor
// has SSE2: only those up to \r and U+0085 need a closer look.
const char16_t* NextParagraphEnd(const char16_t* at, const char16_t* end) {
#if defined(__SSE2__)
    const __m128i lastControl = _mm_set1_epi16(u'\r'), nextLine = _mm_set1_epi16(0x0085), zero = _mm_setzero_si128();
    while (end - at >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i maybe =
            _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(units, lastControl), zero), _mm_cmpeq_epi16(units, nextLine));
        if (_mm_movemask_epi8(maybe) == 0) {
            at += 8;
            continue;
        }
        for (const char16_t* last = at + 8; at != last; ++at)
            if (EndsParagraph(QChar(*at))) return at;
    }
#endif
    while (at != end && !EndsParagraph(QChar(*at))) ++at;
    return at;
}

qsizetype LastParagraphEnd(QStringView text) {
    for (qsizetype index = text.size() - 1; index >= 0; --index)
        if (EndsParagraph(text[index])) return index;
    return -1;
}

}  // namespace

void CSegmentCollector::SplitStory(QStringView story, FileSegments& segments) {
    const char16_t* const begin = story.utf16();
    const char16_t* const end = begin + story.size();
    for (const char16_t* start = begin; start < end;) {
        const char16_t* const paragraphEnd = NextParagraphEnd(start, end);
        if (paragraphEnd > start)
            CSentenceSplitter::Split(QStringView(start, paragraphEnd),
                                     [&segments](QStringView sentence) { segments.Add(sentence); });
        start = paragraphEnd + 1;
    }
}

// Whole paragraphs are cut at once; the unfinished last one waits for the next piece.
void CSegmentCollector::AddText(QStringView piece) {
    m_segments.ReserveFor(piece.size());
    const qsizetype end = LastParagraphEnd(piece);
    if (end < 0) {
        m_pending.append(piece);
        return;
    }
    if (m_pending.isEmpty()) {
        SplitStory(piece.first(end), m_segments);
    } else {
        m_pending.append(piece.first(end));
        SplitStory(m_pending, m_segments);
    }
    m_pending = piece.sliced(end + 1).toString();
    NumberWords();
}

void CSegmentCollector::EndStory() {
    SplitStory(m_pending, m_segments);
    m_pending.clear();
    NumberWords();
}

void CSegmentCollector::Seal(std::pmr::memory_resource* resource) {
    EndStory();  // a counter that ended with a piece of text has not closed its story
    m_sealed = std::make_shared<const FileSegments>(m_segments, resource);
    m_segments = FileSegments();
}

void CSegmentCollector::NumberWords() {
    if (m_numbers) m_numbers->Number(m_segments);
}
