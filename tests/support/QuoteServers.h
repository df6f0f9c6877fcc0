#pragma once
#include <QJsonObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "quote/FtpProgress.h"
#include "support/LocalServer.h"
#include "support/TestEnvironment.h"

// A real FTP server with the quote service's two logins and its configuration file, and a
// web server that records the quote requests, both on 127.0.0.1 for one test.
class CQuoteServers {
public:
    static constexpr char kWorkingPassword[] = "w0rking-Pass";

    explicit CQuoteServers(const std::string& configuration = std::string(kWorkingPassword) + "\r\n");

    // Points the quote service's settings at these servers.
    void Configure(ISettingsStore& settings) const;
    // A file on the FTP server, by its remote path ("/ftpusers/...").
    std::string RemotePath(const std::string& remote) const { return root.Path() + remote; }
    bool RemoteExists(const std::string& remote) const;
    std::string ReadRemote(const std::string& remote) const;
    std::vector<std::string> RemoteFiles(const std::string& remoteFolder) const;
    // The POSTs the web server received, in order.
    std::vector<QJsonObject> Posts() const;

    CTempDir root;
    std::string recordFile;
    std::unique_ptr<CLocalServer> ftp;
    std::unique_ptr<CLocalServer> http;
};

// Stands in for the progress dialog: RunModal waits for Finish, statuses and percentages are
// recorded, and a test may press Cancel when a status or a percentage comes.
class CRecordingFtpProgress : public IFtpProgress {
public:
    void RunModal(CFtpTransfer& transfer) override;
    void SetStatus(const std::string& text) override;
    void SetProgress(int percent) override;
    void Finish() override;

    std::vector<std::string> Statuses() const;
    std::vector<int> Percents() const;
    int Runs() const { return m_runs; }

    // Cancel once a status holds this text.
    std::string cancelOnStatus;

private:
    void CancelIf(bool condition);

    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_cancelPending = false;
    CFtpTransfer* m_transfer = nullptr;
    std::vector<std::string> m_statuses;
    std::vector<int> m_percents;
    int m_runs = 0;
};

std::string ReadFileBytes(const std::string& path);
