/*
 * Works out whether a toggle property is on at a byte offset by layering three values: the
 * paragraph style's, then the operand of the run's character style, then the run's own operand,
 * each through Apply. The constructor decides once whether any style or run can turn the property
 * on.
 */
#include "engine/doc/CharacterToggle.h"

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

CharacterToggle::CharacterToggle(StyleSheet styles, ParagraphStyles paragraphs, const CharacterRuns& runs,
                                 RunOperand operand)
    : m_styles(std::move(styles)),
      m_paragraphs(std::move(paragraphs)),
      m_operand(operand),
      m_mayBeOn(m_styles.CanTurnOn() || runs.HaveOperand(operand)) {}

bool CharacterToggle::IsOn(qint64 byteOffset, const CharacterRun* run) const {
    bool on = m_styles.ParagraphStyleTurnsOn(m_paragraphs.StyleAt(byteOffset));
    if (run && run->characterStyle != 0) {
        if (const std::optional<quint8> operand = m_styles.CharacterStyleOperand(run->characterStyle))
            on = Apply(*operand, on);
    }
    const std::optional<quint8> own = run ? run->*m_operand : std::nullopt;
    // With an unknown style sheet, an own 0x81 is passed over, so the value stays as the styles
    // above left it.
    if (own && (m_styles.Known() || *own != kOppositeOfStyle)) on = Apply(*own, on);
    return on;
}

}  // namespace engine::doc
