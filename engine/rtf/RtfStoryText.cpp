#include "engine/rtf/RtfStoryText.h"

namespace engine {

void RtfStoryText::AppendBytes(int codePage, QByteArrayView bytes) {
    if (codePage != m_pendingCodePage) {
        DecodePending();
        m_pendingCodePage = codePage;
    }
    m_pending.append(bytes);
}

void RtfStoryText::Append(QChar character) {
    DecodePending();
    m_text.append(character);
}

QString RtfStoryText::Take() {
    DecodePending();
    if (!m_text.isEmpty() && !m_text.endsWith(u'\r')) {
        m_text.append(u'\r');
    }
    return std::move(m_text);
}

void RtfStoryText::DecodePending() {
    if (!m_pending.isEmpty()) {
        m_text.append(m_decoder->Decode(m_pendingCodePage, m_pending));
        m_pending.truncate(0);  // keeps the buffer for the next run
    }
}

}  // namespace engine
