#include "core/TextCountService.h"

void CTextChunker::Append(QStringView piece) {
    while (!piece.isEmpty()) {
        if (m_pending.isEmpty() && piece.size() >= kChunkSize) {
            // Whole chunks go straight from the caller's text, without a copy.
            qsizetype length = kChunkSize;
            if (piece[length - 1].isHighSurrogate()) --length;
            Emit(piece.first(length));
            piece = piece.sliced(length);
            continue;
        }
        const qsizetype room = kChunkSize - m_pending.size();
        const qsizetype take = std::min(room, piece.size());
        m_pending.append(piece.first(take));
        piece = piece.sliced(take);
        if (m_pending.size() == kChunkSize) {
            QString carry;
            if (m_pending.back().isHighSurrogate()) {
                carry = m_pending.back();
                m_pending.chop(1);
            }
            Emit(m_pending);
            m_pending = carry;
        }
    }
}

CCounts CTextChunker::Finish() {
    if (!m_pending.isEmpty()) Emit(m_pending);
    m_pending.clear();
    return m_session.Finish();
}

void CTextChunker::Emit(QStringView chunk) { m_session.AddChunk(chunk); }
