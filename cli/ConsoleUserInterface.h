#pragma once
#include <chrono>
#include <cstdio>
#include <string>

#include "core/UserInterface.h"
#include "document/DocumentObserver.h"

class CLexitallyDoc;

// The command line's user interface: messages go to standard error with the text that the
// desktop program shows, every folder is answered with Yes to All, and while counting a
// progress line is kept on standard error when it is a terminal (isTerminal), where the
// control characters of messages are shown as escapes.
class CConsoleUserInterface : public IUserInterface, public IDocumentObserver {
public:
    explicit CConsoleUserInterface(std::FILE* errorStream, bool isTerminal);
    ~CConsoleUserInterface() override;

    void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) override;
    FolderAnswer AskAddFolder(const std::string&, const std::string&) override { return FolderAnswer::YesToAll; }
    void SetProcessing(bool reset) override;

    void EntryInserted(size_t index) override;
    void Update(UpdateHint) override {}

    // Removes the progress line before the results are printed.
    void ClearProgress();

private:
    void DrawProgress(bool force);

    std::FILE* m_errors;
    bool m_showProgress;
    bool m_progressShown = false;
    size_t m_filesCounted = 0;
    std::chrono::steady_clock::time_point m_lastDraw{};
};
