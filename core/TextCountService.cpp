#include "core/TextCountService.h"

namespace {

// How far back from the limit a chunk looks for a place between two words.
constexpr qsizetype kWordBoundaryLookBack = 4096;

bool EndsAWord(QChar unit) { return unit == u' ' || unit == u'\t' || unit == u'\n'; }

}  // namespace

// A chunk ends after a space, tab or line feed near the limit, so that no word is cut in two
// and counted twice; a text without one there is cut at the limit, never inside a surrogate pair.
qsizetype CTextChunker::ChunkLength(QStringView text) {
    const qsizetype limit = std::min(text.size(), kChunkSize);
    for (qsizetype end = limit; end > 0 && end > limit - kWordBoundaryLookBack; --end)
        if (EndsAWord(text[end - 1])) return end;
    return text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

void CTextChunker::Append(QStringView piece) {
    while (!piece.isEmpty()) {
        if (m_pending.isEmpty() && piece.size() >= kChunkSize) {
            // Whole chunks go straight from the caller's text, without a copy.
            const qsizetype length = ChunkLength(piece);
            Emit(piece.first(length));
            piece = piece.sliced(length);
            continue;
        }
        const qsizetype room = kChunkSize - m_pending.size();
        const qsizetype take = std::min(room, piece.size());
        m_pending.append(piece.first(take));
        piece = piece.sliced(take);
        if (m_pending.size() == kChunkSize) {
            const qsizetype length = ChunkLength(m_pending);
            Emit(QStringView(m_pending).first(length));
            m_pending.remove(0, length);
        }
    }
}

CCounts CTextChunker::Finish() {
    if (!m_pending.isEmpty()) Emit(m_pending);
    m_pending.clear();
    return m_session.Finish();
}

void CTextChunker::Emit(QStringView chunk) { m_session.AddChunk(chunk); }
