#pragma once
#include <QByteArray>
#include <optional>
#include <vector>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"

namespace engine::doc {

// What the document's style sheet (STSH) says about hidden text: for each paragraph and
// character style, the hidden-text property (sprmCFVanish) of its character formatting,
// with what it takes from its base style.
class StyleSheet {
public:
    static StyleSheet Read(const Fib& fib, const QByteArray& table);

    // False when the document has no style sheet or a damaged one: what styles hide is then
    // unknown, and no style hides anything.
    bool Known() const { return m_known; }
    // True when some style hides its text or turns it over (0x81).
    bool CanHide() const;
    // Whether text in this paragraph style is hidden.
    bool ParagraphStyleHides(quint16 istd) const;
    // The hidden-text operand that a character style (with its base styles) applies to the
    // paragraph style's value: 0 shown, 1 hidden, 0x81 the opposite; nothing when it leaves
    // the value as it is.
    std::optional<quint8> CharacterStyleOperand(quint16 istd) const;

private:
    enum class Kind : quint8 { None, Paragraph, Character };
    struct Style {
        Kind kind = Kind::None;
        quint16 base = 0x0FFF;          // istdBase; 0x0FFF for none
        std::optional<quint8> operand;  // its own sprmCFVanish, if it has one
        // Resolved through the base styles once, as every character of the text asks.
        bool paragraphHides = false;
        std::optional<quint8> characterOperand;
    };

    static Style ReadStyle(const ByteView& std, qint64 baseSize);
    bool Hides(quint16 istd, int depth) const;
    std::optional<quint8> Operand(quint16 istd, int depth) const;
    const Style* Find(quint16 istd) const;

    std::vector<Style> m_styles;  // by istd
    bool m_known = false;
};

}  // namespace engine::doc
