#pragma once
#include <QString>
#include <cstdint>

// The "Processing" spinner of the status bar. Counters tick it as often as they like; it
// turns at most once per interval so that the ticks stay cheap.
class CProcessingSpinner {
public:
    static constexpr uint64_t kStepIntervalMs = 250;

    explicit CProcessingSpinner(uint64_t nowMs) : m_lastStepMs(nowMs) {}
    // Returns true when the spinner turned, so its text changed.
    bool Step(uint64_t nowMs);
    void Reset() { m_position = 0; }
    QString Text() const;

private:
    int m_position = 0;
    uint64_t m_lastStepMs;
};
