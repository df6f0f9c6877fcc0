/*
 * Builds the remote paths of a quote, reads the address and connection options from the settings
 * store, and logs the transfer on in two stages: a bootstrap login fetches the working password,
 * which later operations use.
 */
#include "quote/QuoteFtpTransfer.h"

#include <algorithm>
#include <cctype>

#include "core/Settings.h"
#include "core/Strings.h"

namespace {
// What is read of the configuration file: the password on its first bytes.
constexpr size_t kConfigurationRead = 1023;
}  // namespace

std::string quote_paths::QuoteFolder(const std::string& quoteNumber) { return kQuotesFolder + quoteNumber; }

std::string quote_paths::FileDetailsPath(const std::string& quoteNumber) {
    return QuoteFolder(quoteNumber) + '/' + kFileDetailsName;
}

std::string quote_paths::UploadedFilePath(const std::string& quoteNumber, int index, const std::string& fileName) {
    // Quote "00086410-4456", index 3 and "a.doc" give "/ftpusers/00086410-4456/0003-a.doc".
    return StrFormat("%s/%04d-%s", QuoteFolder(quoteNumber), index, fileName);
}

void CQuoteFtpTransfer::ReadSettings() {
    ISettingsStore& store = Settings();
    SetServerAddress(static_cast<uint32_t>(store.GetProfileInt("", settings::kFtpIpAddress, 0)));
    FtpConnectionOptions options = Options();
    options.port = store.GetProfileInt("", settings::kFtpPort, 21);
    // The setting stores active mode, so its default 0 means passive.
    options.passive = store.GetProfileInt("", settings::kFtpActiveMode, 0) == 0;
    options.tls = store.GetProfileInt("", settings::kFtpUseTls, 0) != 0;
    SetOptions(options);
}

void CQuoteFtpTransfer::EnsureCredentials() {
    if (!m_workingPassword.empty()) return;
    ISettingsStore& store = Settings();
    SetCredentials(store.GetProfileString("", settings::kFtpBootstrapUser, kDefaultBootstrapUser),
                   store.GetProfileString("", settings::kFtpBootstrapPassword, kDefaultBootstrapPassword));
    std::string configuration;
    // After a Cancel or an empty file the bootstrap login stays set and the next call tries again;
    // a failure throws to the caller.
    if (!Download(configuration, quote_paths::kConfigurationFile) || configuration.empty()) return;
    configuration.resize(std::min(configuration.size(), kConfigurationRead));
    // find gives npos when there is no NUL, so the min keeps the size.
    configuration.resize(std::min(configuration.find('\0'), configuration.size()));
    // Trailing line ends are dropped: "abc\r\n" becomes "abc".
    while (!configuration.empty() && std::isspace(static_cast<unsigned char>(configuration.back())))
        configuration.pop_back();
    if (configuration.empty()) return;
    m_workingPassword = configuration;
    SetCredentials(kWorkingUser, m_workingPassword);
}
