#include "core/LineBreakCounter.h"

void CLineBreakCounter::Scan(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        switch (m_state) {
            case State::Normal:
                if (c == 0x0C)
                    ++m_pages;
                else if (c == 0x0D)
                    m_state = State::AfterCR;
                ++i;
                break;
            case State::AfterCR:
                if (c == 0x0A) {
                    m_state = State::AfterCRLF;
                    ++i;
                } else {
                    m_state = State::Normal;
                }
                break;
            case State::AfterCRLF:
                if (c == 0x0D) {
                    m_state = State::AfterCRLFCR;
                    ++i;
                } else {
                    ++m_lines;
                    if (m_onLineBreak) m_onLineBreak();
                    m_state = State::Normal;
                }
                break;
            case State::AfterCRLFCR:
                ++m_lines;
                m_state = State::Normal;
                if (c == 0x0A) {
                    ++m_paragraphs;
                    ++i;
                }
                break;
        }
    }
}

void CLineBreakCounter::Finish() {
    if (m_state == State::AfterCRLF || m_state == State::AfterCRLFCR) ++m_lines;
    m_state = State::Normal;
}
