#pragma once
#include <atomic>
#include <cstdint>

#include "core/Settings.h"

class CCounterRegistry;
class ITextCountService;
class ITextSink;
class IUserInterface;

// The counting settings as they stood when a count began.
struct CountingSettings {
    bool includeObjects = true;
    bool charactersWithSpaces = false;
    uint32_t charactersPerLine = settings::kDefaultCharactersPerLine;
    int pdfTimeLimitSeconds = settings::kDefaultPdfTimeLimitSeconds;

    // The values that the stored settings (and the command line's overrides) give now.
    static CountingSettings Current();
};

// Set from any thread to stop a count; the count looks at it between files and while a file
// is counted.
class CStopToken {
public:
    void RequestStop() { m_stopRequested.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return m_stopRequested.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_stopRequested{false};
};

// Thrown from inside a count when a stop was requested; the file is left out without a message.
class CCountStopped : public std::exception {
public:
    const char* what() const noexcept override { return "count stopped"; }
};

// Everything that counting needs, passed down explicitly: the user interface to report to,
// the counter prototypes, the word processor's text counting, the settings and the stop
// token. Counting reaches no process-wide service; each thread that counts has its own
// registry and text counting (the office instances behind them are not shared).
class CCountingContext {
public:
    CCountingContext(IUserInterface& ui, const CCounterRegistry& registry, ITextCountService& textCounting,
                     const CountingSettings& settings, const CStopToken& stopToken)
        : m_ui(ui), m_registry(registry), m_textCounting(textCounting), m_settings(settings), m_stopToken(stopToken) {}

    IUserInterface& Ui() const { return m_ui; }
    const CCounterRegistry& Registry() const { return m_registry; }
    ITextCountService& TextCounting() const { return m_textCounting; }
    const CountingSettings& Settings() const { return m_settings; }
    bool StopRequested() const { return m_stopToken.StopRequested(); }
    // Where the counted stories' text goes, or nullptr when nothing wants it.
    ITextSink* TextSink() const { return m_textSink; }
    void SetTextSink(ITextSink* sink) { m_textSink = sink; }
    // Throws CCountStopped when a stop was requested.
    void ThrowIfStopped() const {
        if (StopRequested()) throw CCountStopped();
    }

    // The same settings and stop token for another thread's user interface and services.
    CCountingContext For(IUserInterface& ui, const CCounterRegistry& registry, ITextCountService& textCounting) const {
        CCountingContext context(ui, registry, textCounting, m_settings, m_stopToken);
        context.m_textSink = m_textSink;
        return context;
    }

private:
    IUserInterface& m_ui;
    const CCounterRegistry& m_registry;
    ITextCountService& m_textCounting;
    CountingSettings m_settings;
    const CStopToken& m_stopToken;
    ITextSink* m_textSink = nullptr;
};
