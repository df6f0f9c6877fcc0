#include "engine/doc/HiddenText.h"

namespace engine::doc {

namespace {
constexpr quint8 kOppositeOfStyle = 0x81;

// A toggle property's operand applied to the value it starts from: 0 off, 1 on, 0x80 as
// before, 0x81 the opposite.
bool Apply(quint8 operand, bool value) {
    switch (operand) {
        case 0:
            return false;
        case 1:
            return true;
        case kOppositeOfStyle:
            return !value;
        default:
            return value;
    }
}
}  // namespace

HiddenText::HiddenText(StyleSheet styles, ParagraphStyles paragraphs, const CharacterRuns& runs)
    : m_styles(std::move(styles)),
      m_paragraphs(std::move(paragraphs)),
      m_mayHide(m_styles.CanHide() || runs.HaveHiddenTextProperty()) {}

bool HiddenText::IsHidden(qint64 byteOffset, const CharacterRun* run) const {
    bool hidden = m_styles.ParagraphStyleHides(m_paragraphs.StyleAt(byteOffset));
    if (run && run->characterStyle != 0) {
        if (const std::optional<quint8> operand = m_styles.CharacterStyleOperand(run->characterStyle))
            hidden = Apply(*operand, hidden);
    }
    if (run && run->vanish && (m_styles.Known() || *run->vanish != kOppositeOfStyle))
        hidden = Apply(*run->vanish, hidden);
    return hidden;
}

}  // namespace engine::doc
