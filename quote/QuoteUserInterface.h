#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IUserInterface;

// What the quote commands need of the window beyond messages: the two dialogs, the browser
// and the window's count. Tests answer it without a window.
class IQuoteUserInterface {
public:
    virtual ~IQuoteUserInterface() = default;
    virtual IUserInterface& Ui() = 0;
    // The number of a previous quote, checked as typed; nothing when cancelled.
    virtual std::optional<std::string> AskQuoteNumber() = 0;
    // The FTP server's IPv4 address, first number in the most significant byte.
    virtual std::optional<uint32_t> AskServerAddress(uint32_t current) = 0;
    virtual void OpenBrowser(const std::string& address) = 0;
    // Counts the files into the list as Add does and returns when the count has ended.
    virtual void CountPaths(const std::vector<std::string>& paths) = 0;
};
