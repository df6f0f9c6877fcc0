#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class IUserInterface;

// The per-user settings of one edition. Section "" is the application key; "Tip" holds
// the tip-of-the-day values.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) = 0;
    virtual bool WriteProfileInt(const std::string& section, const std::string& name, int value) = 0;
    virtual std::string GetProfileString(const std::string& section, const std::string& name,
                                         const std::string& defaultValue) = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) = 0;
};

// Settings held in memory: the tests' store, and a store that can refuse writes.
class CMemorySettingsStore : public ISettingsStore {
public:
    int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
    bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
    std::string GetProfileString(const std::string& section, const std::string& name,
                                 const std::string& defaultValue) override;
    bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Has(const std::string& section, const std::string& name) const;
    void Clear() {
        m_ints.clear();
        m_strings.clear();
    }

private:
    std::map<std::string, int> m_ints;
    std::map<std::string, std::string> m_strings;
    bool m_readOnly = false;
};

// Value names.
namespace settings {
inline const char* const kIncludeObjects = "Include Objects";
inline const char* const kCharactersWithSpaces = "Characters With Spaces";
inline const char* const kCharactersPerLine = "Characters Per Line";
inline const char* const kClipboardWords = "Clipboard Words";
inline const char* const kClipboardCharacters = "Clipboard Characters";
inline const char* const kClipboardLines = "Clipboard Lines";
inline const char* const kFileOpenPath = "File Open Path";
inline const char* const kCountingJobs = "Counting Jobs";
// Seconds that pdftotext may take for one file before it is stopped and the file left out.
inline const char* const kPdfTimeLimit = "PDF Time Limit";
inline const char* const kListColumnWidths = "List Column Widths";
inline const char* const kListSort = "List Sort";
inline const char* const kWindowSize = "Window Size";
inline const char* const kWordRate = "Word Rate";
inline const char* const kCharactersRate = "Characters Rate";
inline const char* const kLinesRate = "Lines Rate";
inline const char* const kWebAddress = "Web Address";
inline const char* const kWebCgiFolder = "Web CGI Folder";
inline const char* const kFtpIpAddress = "FTP IP Address";
inline const char* const kFtpPort = "FTP Port";
// 1: the server connects back for the data (active mode); 0 or absent: passive.
inline const char* const kFtpActiveMode = "FTP Active Mode";
// 1: TLS is required on the FTP connection.
inline const char* const kFtpUseTls = "FTP Use TLS";
// The login that reads the service's configuration file.
inline const char* const kFtpBootstrapUser = "FTP Bootstrap User";
inline const char* const kFtpBootstrapPassword = "FTP Bootstrap Password";
// A .vcf file or a folder of them; empty or absent: contacts.vcf in the per-user data folder.
inline const char* const kAddressBook = "Address Book";
inline const char* const kTipSection = "Tip";
inline const char* const kTipStartUp = "StartUp";
inline const char* const kTipFilePos = "FilePos";
inline const char* const kTipTimeStamp = "TimeStamp";
constexpr uint32_t kDefaultCharactersPerLine = 55;
// As long as the LibreOffice converter is given: large, valid PDFs take seconds, not minutes.
constexpr int kDefaultPdfTimeLimitSeconds = 120;
}  // namespace settings

// The store that every part of the program reads; set once at start-up (or by a test).
ISettingsStore& Settings();
void SetSettingsStore(ISettingsStore* store);

bool GetProfileFlag(const std::string& name, bool defaultValue);
// Writes 1 or 0; on failure tells the user (string 59411) and throws CUserException.
void WriteProfileFlag(IUserInterface& ui, const std::string& name, bool value);

// The two counting settings cached in memory.
bool CachedCharactersWithSpaces();
uint32_t CachedCharactersPerLine();
void SetCharactersWithSpaces(IUserInterface& ui, bool withSpaces);
void SetCharactersPerLine(uint32_t charactersPerLine);
// Start-up: reads both values, writes them back and caches them.
void SynchroniseCountingSettings(IUserInterface& ui);
// Overrides the cache without touching the store (command-line options).
void OverrideCountingCache(bool withSpaces, uint32_t charactersPerLine);

// "Include Objects" is read from the store at every use. The command line may fix it for
// one run without writing the store.
bool IncludeObjects();
void OverrideIncludeObjects(std::optional<bool> value);
