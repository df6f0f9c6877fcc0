#include "analysis/SegmentCollector.h"

#include "analysis/SentenceSplitter.h"

namespace {

// A paragraph, cell or page ends; a manual line break (\v, U+2028) stays inside the paragraph.
bool EndsParagraph(QChar c) {
    if (c.unicode() > u'\r' && c.unicode() < 0x0085) return false;  // nearly every character
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\f':
        case 0x0007:  // end of a table cell
        case 0x0085:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

qsizetype LastParagraphEnd(QStringView text) {
    for (qsizetype index = text.size() - 1; index >= 0; --index)
        if (EndsParagraph(text[index])) return index;
    return -1;
}

}  // namespace

void CSegmentCollector::SplitStory(QStringView story, FileSegments& segments) {
    qsizetype start = 0;
    for (qsizetype index = 0; index <= story.size(); ++index) {
        if (index < story.size() && !EndsParagraph(story[index])) continue;
        if (index > start)
            CSentenceSplitter::Split(story.sliced(start, index - start),
                                     [&segments](QStringView sentence) { segments.Add(sentence); });
        start = index + 1;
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

void CSegmentCollector::NumberWords() {
    if (m_numbers) m_numbers->Number(m_segments);
}
