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

// How the counting core and the file list talk to the user. The desktop program, the
// command line and the tests each implement it.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // A message box; per-file messages are kept on top (topmost).
    virtual void ShowMessage(const std::string& text, MessageIcon icon, bool topmost) = 0;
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
