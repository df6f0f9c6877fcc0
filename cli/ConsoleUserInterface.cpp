#include "cli/ConsoleUserInterface.h"

namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}

CConsoleUserInterface::CConsoleUserInterface(std::FILE* errorStream, bool showProgress)
    : m_errors(errorStream), m_showProgress(showProgress) {}

CConsoleUserInterface::~CConsoleUserInterface() { ClearProgress(); }

void CConsoleUserInterface::ShowMessage(const std::string& text, MessageIcon, bool) {
    ClearProgress();
    std::fprintf(m_errors, "%s\n", text.c_str());
    std::fflush(m_errors);
}

void CConsoleUserInterface::SetProcessing(bool reset) {
    if (!reset) DrawProgress(false);
}

void CConsoleUserInterface::EntryInserted(size_t) {
    ++m_filesCounted;
    DrawProgress(false);
}

void CConsoleUserInterface::DrawProgress(bool force) {
    if (!m_showProgress) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - m_lastDraw < kRedrawInterval) return;
    m_lastDraw = now;
    std::fprintf(m_errors, "\r\033[KCounting... %zu file%s counted", m_filesCounted, m_filesCounted == 1 ? "" : "s");
    std::fflush(m_errors);
    m_progressShown = true;
}

void CConsoleUserInterface::ClearProgress() {
    if (!m_progressShown) return;
    std::fprintf(m_errors, "\r\033[K");
    std::fflush(m_errors);
    m_progressShown = false;
}
