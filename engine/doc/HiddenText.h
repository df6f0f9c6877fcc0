#pragma once
#include "engine/doc/CharacterRuns.h"
#include "engine/doc/ParagraphStyles.h"
#include "engine/doc/StyleSheet.h"

namespace engine::doc {

// Decides which characters are hidden text, as the word processor does: the paragraph
// style's hidden-text property, changed by the character style, then by the run's own
// formatting. Where the style sheet is unknown, a run's "opposite of the style" is taken as
// shown: billable text must not be lost on a guess.
class HiddenText {
public:
    HiddenText(StyleSheet styles, ParagraphStyles paragraphs, const CharacterRuns& runs);

    // False when nothing in the document can hide text, so that no character need be looked at.
    bool MayHide() const { return m_mayHide; }
    bool IsHidden(qint64 byteOffset, const CharacterRun* run) const;

private:
    StyleSheet m_styles;
    ParagraphStyles m_paragraphs;
    bool m_mayHide = false;
};

}  // namespace engine::doc
