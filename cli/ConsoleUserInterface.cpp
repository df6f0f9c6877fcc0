#include "cli/ConsoleUserInterface.h"

#include "cli/OutputText.h"

namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}

CConsoleUserInterface::CConsoleUserInterface(std::FILE* errorStream, bool isTerminal)
    : m_errors(errorStream), m_showProgress(isTerminal) {}

CConsoleUserInterface::~CConsoleUserInterface() { ClearProgress(); }

void CConsoleUserInterface::ShowMessage(const std::string& text, MessageIcon, bool) {
    ClearProgress();
    // A message names files; on a terminal their control characters must not act.
    const std::string shown =
        m_showProgress ? output_text::ForTerminal(QString::fromUtf8(text), true).toUtf8().toStdString() : text;
    std::fprintf(m_errors, "%s\n", shown.c_str());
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
