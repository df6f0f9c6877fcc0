#pragma once
#include <string>

class CFtpTransfer;

// What shows a transfer to the user: a status line, a percentage and Cancel. The window's
// dialog implements it; tests put a recorder in its place. RunModal is called on the
// user-interface thread and returns once Finish has been called; the other three are called
// on the transfer's worker thread and must only queue their work.
class IFtpProgress {
public:
    virtual ~IFtpProgress() = default;
    // Cancel calls transfer.SetCancelled(true) and leaves the display open until Finish.
    virtual void RunModal(CFtpTransfer& transfer) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void Finish() = 0;
};
