#pragma once
#include "engine/doc/CharacterRuns.h"
#include "engine/doc/ParagraphStyles.h"
#include "engine/doc/StyleSheet.h"

namespace engine::doc {

// Decides where a toggle property of characters (hidden text, a deleted revision) is on, as
// the word processor does: the paragraph style's value, changed by the character style, then
// by the run's own operand (0 off, 1 on, 0x80 as the style, 0x81 the opposite of the style).
// Where the style sheet is unknown, a run's "opposite of the style" is taken as off: billable
// text must not be lost on a guess.
class CharacterToggle {
public:
    using RunOperand = std::optional<quint8> CharacterRun::*;

    // styles: the style sheet read for the same property as the runs' operand.
    CharacterToggle(StyleSheet styles, ParagraphStyles paragraphs, const CharacterRuns& runs, RunOperand operand);

    // False when nothing in the document can turn the property on, so that no character need
    // be looked at.
    bool MayBeOn() const { return m_mayBeOn; }
    bool IsOn(qint64 byteOffset, const CharacterRun* run) const;

private:
    StyleSheet m_styles;
    ParagraphStyles m_paragraphs;
    RunOperand m_operand;
    bool m_mayBeOn = false;
};

}  // namespace engine::doc
