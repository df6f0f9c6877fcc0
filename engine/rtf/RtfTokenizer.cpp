#include "engine/rtf/RtfTokenizer.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Bytes that end a text run: markup, and the control bytes that RTF ignores.
bool EndsText(unsigned char c) { return c == '\\' || c == '{' || c == '}' || (c < 0x20 && c != '\t'); }

}  // namespace

int RtfHexDigitValue(unsigned char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

RtfToken RtfTokenizer::Next() {
    while (!AtEnd()) {
        const unsigned char c = Peek();
        if (c == '{' || c == '}') {
            ++m_pos;
            RtfToken token;
            token.type = c == '{' ? RtfTokenType::GroupStart : RtfTokenType::GroupEnd;
            return token;
        }
        if (c == '\\') {
            return ReadControl();
        }
        if (EndsText(c)) {
            ++m_pos;
            continue;
        }
        return ReadText();
    }
    return RtfToken{};
}

RtfToken RtfTokenizer::ReadControl() {
    ++m_pos;  // the backslash
    if (AtEnd()) {
        return RtfToken{};
    }
    const unsigned char c = Peek();
    if (IsLetter(c)) {
        return ReadControlWord();
    }
    if (c == '\'') {
        return ReadHexByte();
    }
    ++m_pos;
    RtfToken token;
    token.type = RtfTokenType::ControlSymbol;
    token.symbol = (c == '\r' || c == '\n') ? '\n' : static_cast<char>(c);
    return token;
}

RtfToken RtfTokenizer::ReadControlWord() {
    RtfToken token;
    token.type = RtfTokenType::ControlWord;
    const qsizetype start = m_pos;
    while (!AtEnd() && IsLetter(Peek())) {
        ++m_pos;
    }
    token.word = std::string_view(m_input.data() + start, static_cast<size_t>(m_pos - start));

    const bool negative = !AtEnd() && Peek() == '-' && m_pos + 1 < m_input.size() &&
                          IsDigit(static_cast<unsigned char>(m_input[m_pos + 1]));
    if (negative) {
        ++m_pos;
    }
    if (!AtEnd() && IsDigit(Peek())) {
        long long value = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            value = std::min<long long>(value * 10 + (Peek() - '0'), static_cast<long long>(INT_MAX) + 1);
            ++m_pos;
        }
        value = negative ? -value : std::min<long long>(value, INT_MAX);
        token.hasParameter = true;
        token.parameter = static_cast<int>(value);
    }
    if (!AtEnd() && Peek() == ' ') {
        ++m_pos;  // the delimiter belongs to the control word
    }

    if (token.word == "bin" && token.hasParameter) {
        const qsizetype length = std::clamp<qsizetype>(token.parameter, 0, m_input.size() - m_pos);
        token.type = RtfTokenType::Binary;
        token.data = m_input.sliced(m_pos, length);
        m_pos += length;
    }
    return token;
}

RtfToken RtfTokenizer::ReadHexByte() {
    ++m_pos;  // the quote
    RtfToken token;
    token.type = RtfTokenType::ControlSymbol;
    token.symbol = '\'';
    if (m_pos + 1 >= m_input.size()) {
        return token;
    }
    const int high = RtfHexDigitValue(static_cast<unsigned char>(m_input[m_pos]));
    const int low = RtfHexDigitValue(static_cast<unsigned char>(m_input[m_pos + 1]));
    if (high < 0 || low < 0) {
        return token;  // a damaged escape: the characters after it are read as text
    }
    m_pos += 2;
    token.type = RtfTokenType::HexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    return token;
}

RtfToken RtfTokenizer::ReadText() {
    const qsizetype start = m_pos;
    while (!AtEnd() && !EndsText(Peek())) {
        ++m_pos;
    }
    RtfToken token;
    token.type = RtfTokenType::Text;
    token.data = m_input.sliced(start, m_pos - start);
    return token;
}

}  // namespace engine
