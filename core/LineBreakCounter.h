#pragma once
#include <QStringView>
#include <cstdint>
#include <functional>

// Counts text lines, paragraphs and pages of a plain text from its CR LF line breaks and
// form feeds. Only CR LF is a line break; two line breaks in a row count one line and one
// paragraph. Text may arrive in pieces.
class CLineBreakCounter {
public:
    explicit CLineBreakCounter(std::function<void()> onLineBreak = {}) : m_onLineBreak(std::move(onLineBreak)) {}
    void Scan(QStringView text);
    void Finish();

    uint64_t Lines() const { return m_lines; }
    uint64_t Paragraphs() const { return m_paragraphs; }
    uint64_t Pages() const { return m_pages; }

private:
    enum class State { Normal, AfterCR, AfterCRLF, AfterCRLFCR };

    State m_state = State::Normal;
    uint64_t m_lines = 0;
    uint64_t m_paragraphs = 0;
    uint64_t m_pages = 0;
    std::function<void()> m_onLineBreak;
};
