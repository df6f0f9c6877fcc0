#pragma once
#include <QByteArrayView>
#include <string_view>

namespace engine {

enum class RtfTokenType {
    End,            // no more input
    GroupStart,     // {
    GroupEnd,       // }
    ControlWord,    // \word or \wordN
    ControlSymbol,  // \ followed by one non-letter
    HexByte,        // \'hh
    Text,           // a run of literal bytes
    Binary,         // the data of \binN
};

struct RtfToken {
    RtfTokenType type = RtfTokenType::End;
    std::string_view word;      // ControlWord: the letters
    bool hasParameter = false;  // ControlWord: a number followed the letters
    int parameter = 0;          // ControlWord: the number, held within the int range
    char symbol = 0;            // ControlSymbol: the character; '\n' for a backslash before a line end
    unsigned char byte = 0;     // HexByte: the value
    QByteArrayView data;        // Text and Binary: the bytes, a view into the input
};

// The value of a hex digit, -1 for any other character.
int RtfHexDigitValue(unsigned char c);

// Cuts RTF input into tokens. Line ends outside \bin data are dropped, as RTF wants, and so are
// other control bytes except the tab. \binN data is returned whole and never read as markup;
// a length beyond the end of the input ends at the end of the input.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView input) : m_input(input) {}

    RtfToken Next();

private:
    RtfToken ReadControl();
    RtfToken ReadControlWord();
    RtfToken ReadHexByte();
    RtfToken ReadText();
    bool AtEnd() const { return m_pos >= m_input.size(); }
    unsigned char Peek() const { return static_cast<unsigned char>(m_input[m_pos]); }

    QByteArrayView m_input;
    qsizetype m_pos = 0;
};

}  // namespace engine
