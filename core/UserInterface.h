#pragma once
#include <string>

enum class MessageIcon { None, Information, Warning, Error, Question };

enum class FolderAnswer { Yes, YesToAll, No, NoToAll };

// A message as it was (or is to be) shown.
struct UserMessage {
    std::string text;
    MessageIcon icon;
    bool topmost;
};

// A count's message about one file or folder: where, why, and the message that says both.
struct CountProblem {
    std::string path;
    bool isFolder = false;
    std::string reason;  // the message without the "will be ignored" prefix
    UserMessage message;
    bool leftOut = true;  // false: a warning about a file that was counted
};

// How the counting core and the file list talk to the user. The desktop program, the
// command line and the tests each implement it.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // A message box; per-file messages are kept on top (topmost).
    virtual void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) = 0;
    // A count's message about a file or folder. A window may list these instead of
    // interrupting the count; by default it is shown like any message.
    virtual void ReportProblem(const CountProblem& problem) {
        ShowMessage(problem.message.text, problem.message.icon, problem.message.topmost);
    }
    virtual FolderAnswer AskAddFolder(const std::string& question, const std::string& title) = 0;
    // false steps the "Processing" spinner, true clears it.
    virtual void SetProcessing(bool reset) = 0;
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
};

// Shows the wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    explicit CWaitCursor(IUserInterface& ui) : m_ui(ui) { m_ui.BeginWaitCursor(); }
    ~CWaitCursor() { m_ui.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IUserInterface& m_ui;
};
