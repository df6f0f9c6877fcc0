#pragma once
#include <string>

#include "quote/FtpTransfer.h"

// The quote service's FTP paths.
namespace quote_paths {
inline constexpr char kQuotesFolder[] = "/ftpusers/";
inline constexpr char kFileDetailsName[] = "iqfiledetails.dll";
inline constexpr char kConfigurationFile[] = "/ftpusers/00000000-ZZZZ/iqconfiguration.dll";
std::string QuoteFolder(const std::string& quoteNumber);
std::string FileDetailsPath(const std::string& quoteNumber);
// "<folder>/<index, four digits>-<file name>"
std::string UploadedFilePath(const std::string& quoteNumber, int index, const std::string& fileName);
}  // namespace quote_paths

// The transfer engine logged on as the quote service wants: with the bootstrap login it
// reads the working password from the service's configuration file, then works with it.
// The working password stays in memory only.
class CQuoteFtpTransfer : public CFtpTransfer {
public:
    static constexpr char kWorkingUser[] = "qwefvpbhmls";
    static constexpr char kDefaultBootstrapUser[] = "iqstart";
    static constexpr char kDefaultBootstrapPassword[] = "mavrelt";

    explicit CQuoteFtpTransfer(IFtpProgress* progress = nullptr) : CFtpTransfer(progress) {}

    // Reads the address and the connection settings.
    void ReadSettings();
    // Logs on with the bootstrap login and reads the working password, unless it is known.
    void EnsureCredentials();
    bool HasWorkingPassword() const { return !m_workingPassword.empty(); }

private:
    std::string m_workingPassword;
};
