#include "app/ProcessingSpinner.h"

#include "core/Strings.h"

bool CProcessingSpinner::Step(uint64_t nowMs) {
    if (nowMs < m_lastStepMs) m_lastStepMs = nowMs;  // the clock went back
    if (nowMs - m_lastStepMs <= kStepIntervalMs) return false;
    m_lastStepMs = nowMs;
    m_position = (m_position + 1) % 4;
    return true;
}

QString CProcessingSpinner::Text() const {
    static constexpr char kShapes[] = "|/-\\";
    return QString::fromStdString(FormatString(IDS_PROCESSING, kShapes[m_position]));
}
