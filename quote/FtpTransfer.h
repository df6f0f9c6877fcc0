#pragma once
#include <QCoreApplication>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "quote/FtpTransferSource.h"

class CFtpSession;
class IFtpProgress;

// How the FTP connection is made; the quote service reads them from the settings.
struct FtpConnectionOptions {
    int port = 21;
    bool passive = true;
    // Asks the server for TLS on the control and data connections and fails without it.
    bool tls = false;
    // A server that does not answer ends the operation with an error instead of a wait.
    long connectTimeoutSeconds = 20;
    long stallTimeoutSeconds = 30;
};

// Moves files to and from one FTP server over libcurl. Each operation runs on a worker
// thread while the progress display runs modally on the calling (user-interface) thread;
// the call returns when the worker has ended, and a failure on the worker is thrown here
// as CInternetException or CFtpFileException. Remote paths are absolute, with "/".
class CFtpTransfer {
    Q_DECLARE_TR_FUNCTIONS(CFtpTransfer)

public:
    explicit CFtpTransfer(IFtpProgress* progress = nullptr);
    virtual ~CFtpTransfer();
    CFtpTransfer(const CFtpTransfer&) = delete;
    CFtpTransfer& operator=(const CFtpTransfer&) = delete;

    void SetProgress(IFtpProgress* progress) { m_progress = progress; }
    void SetCredentials(const std::string& user, const std::string& password);
    // IPv4 with the first number in the most significant byte; 0 is "not configured".
    void SetServerAddress(uint32_t address) { m_serverAddress = address; }
    uint32_t GetServerAddress() const { return m_serverAddress; }
    std::string GetServerAddressText() const;
    void SetOptions(const FtpConnectionOptions& options) { m_options = options; }
    const FtpConnectionOptions& Options() const { return m_options; }

    void CreateRemoteFolder(const std::string& path);
    // Each returns false when the user cancelled. A cancelled upload leaves no remote file.
    bool Upload(IFtpUploadSource& source, const std::string& remoteName);
    bool UploadFile(const std::string& localPath, const std::string& remoteName);
    bool UploadData(const std::string& data, const std::string& remoteName);
    // A cancelled download leaves the bytes received so far.
    bool Download(std::string& into, const std::string& remoteName);

    // The server's last reply of the last failed operation.
    std::string GetLastResponseText() const;
    void SetCancelled(bool cancelled);
    bool IsCancelled() const;

private:
    friend class CFtpSession;
    // Runs the work on a worker thread behind the progress display; rethrows its failure.
    void Run(const std::function<void(CFtpSession&)>& work);
    void SetLastResponseText(const std::string& text);

    IFtpProgress* m_progress;
    mutable std::mutex m_lock;
    bool m_cancelled = false;
    std::string m_user = "anonymous";
    std::string m_password;
    uint32_t m_serverAddress = 0;
    FtpConnectionOptions m_options;
    std::string m_lastResponse;
};
