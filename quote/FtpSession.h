#pragma once
#include <curl/curl.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdint>
#include <string>

class CFtpTransfer;
class IFtpProgress;
class IFtpUploadSource;

// One operation of CFtpTransfer on its worker thread: a libcurl handle logged on to the
// engine's server, the server's replies as they come, Cancel through libcurl's progress
// callback (so it acts while connecting too) and the status line of the progress display.
class CFtpSession {
    Q_DECLARE_TR_FUNCTIONS(CFtpTransfer)

public:
    CFtpSession(CFtpTransfer& transfer, IFtpProgress& progress);
    ~CFtpSession();
    CFtpSession(const CFtpSession&) = delete;
    CFtpSession& operator=(const CFtpSession&) = delete;

    void CreateFolder(const std::string& path);
    // false when cancelled; a cancelled upload removes what reached the server.
    bool Upload(IFtpUploadSource& source, const std::string& remoteName);
    bool Download(std::string& into, const std::string& remoteName);

private:
    struct Transfer {
        std::string displayName;
        uint64_t total = 0;
        uint64_t done = 0;
    };

    void Reset(const std::string& path);
    // Runs the handle; false when the user cancelled, throws on every other failure.
    bool Perform(const std::string& remoteName);
    void SendCommand(const std::string& command);
    void ShowTransferred(bool force);
    void RemovePartialFile(const std::string& remoteName);

    static size_t ReadBlock(char* buffer, size_t size, size_t count, void* session);
    static size_t WriteBlock(char* data, size_t size, size_t count, void* session);
    static int ProgressTick(void* session, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                            curl_off_t uploaded);
    static size_t ServerSaid(char* data, size_t size, size_t count, void* session);

    CFtpTransfer& m_transfer;
    IFtpProgress& m_progress;
    CURL* m_curl;
    char m_error[CURL_ERROR_SIZE] = {};
    std::string m_lastReply;
    std::string m_pendingReply;
    Transfer m_current;
    IFtpUploadSource* m_source = nullptr;
    std::string* m_sink = nullptr;
    std::exception_ptr m_callbackFailure;
    bool m_tooLarge = false;
    std::chrono::steady_clock::time_point m_lastShown;
    int m_lastPercent = -1;
};

// bytes done of total as 0 to 100, for any 64-bit size; total is not 0.
int TransferPercent(uint64_t done, uint64_t total);

// The absolute remote path as the path of an FTP address: each part escaped, the leading "/"
// as %2F so that it reaches the server as an absolute path.
std::string FtpUrlPath(const std::string& remotePath);
