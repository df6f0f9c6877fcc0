#pragma once
#include <QByteArray>
#include <optional>
#include <vector>

#include "engine/cfb/ByteView.h"
#include "engine/doc/Fib.h"

namespace engine::doc {

// What the document's style sheet (STSH) says about one toggle property of characters (hidden
// text, sprmCFVanish; a deleted revision, sprmCFRMarkDel): for each paragraph and character
// style, the property in its character formatting, with what it takes from its base style.
class StyleSheet {
public:
    static StyleSheet Read(const Fib& fib, const QByteArray& table, quint16 toggleSprm);

    // False when the document has no style sheet or a damaged one: what styles turn on is then
    // unknown, and no style turns anything on.
    bool Known() const { return m_known; }
    // True when some style turns the property on or over (0x81).
    bool CanTurnOn() const;
    // Whether the property is on for text in this paragraph style.
    bool ParagraphStyleTurnsOn(quint16 istd) const;
    // The operand that a character style (with its base styles) applies to the paragraph
    // style's value: 0 off, 1 on, 0x81 the opposite; nothing when it leaves the value as it is.
    std::optional<quint8> CharacterStyleOperand(quint16 istd) const;

private:
    enum class Kind : quint8 { None, Paragraph, Character };
    struct Style {
        Kind kind = Kind::None;
        quint16 base = 0x0FFF;          // istdBase; 0x0FFF for none
        std::optional<quint8> operand;  // its own operand of the property, if it has one
        // Resolved through the base styles once, as every character of the text asks.
        bool paragraphHides = false;
        std::optional<quint8> characterOperand;
    };

    static Style ReadStyle(const ByteView& std, qint64 baseSize, quint16 toggleSprm);
    bool Hides(quint16 istd, int depth) const;
    std::optional<quint8> Operand(quint16 istd, int depth) const;
    const Style* Find(quint16 istd) const;

    std::vector<Style> m_styles;  // by istd
    bool m_known = false;
};

}  // namespace engine::doc
