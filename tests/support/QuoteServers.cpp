#include "support/QuoteServers.h"

#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "quote/FtpTransfer.h"
#include "quote/QuoteFtpTransfer.h"

CQuoteServers::CQuoteServers(const std::string& configuration) {
    root.Write("ftpusers/00000000-ZZZZ/iqconfiguration.dll", configuration);
    recordFile = root.Path("posts.jsonl");
    const QString bootstrap = QStringLiteral("%1:%2:elr")
                                  .arg(QLatin1String(CQuoteFtpTransfer::kDefaultBootstrapUser),
                                       QLatin1String(CQuoteFtpTransfer::kDefaultBootstrapPassword));
    const QString working =
        QStringLiteral("%1:%2").arg(QLatin1String(CQuoteFtpTransfer::kWorkingUser), QLatin1String(kWorkingPassword));
    ftp = std::make_unique<CLocalServer>(QStringLiteral("ftp_server.py"),
                                         QStringList{QString::fromStdString(root.Path()), bootstrap, working});
    http = std::make_unique<CLocalServer>(QStringLiteral("http_recorder.py"),
                                          QStringList{QString::fromStdString(recordFile)});
}

void CQuoteServers::Configure(ISettingsStore& settings) const {
    settings.WriteProfileInt("", settings::kFtpIpAddress, 0x7F000001);
    settings.WriteProfileInt("", settings::kFtpPort, ftp->Port());
    settings.WriteProfileString("", settings::kWebAddress, "127.0.0.1:" + std::to_string(http->Port()));
}

bool CQuoteServers::RemoteExists(const std::string& remote) const {
    return std::filesystem::exists(RemotePath(remote));
}

std::string CQuoteServers::ReadRemote(const std::string& remote) const { return ReadFileBytes(RemotePath(remote)); }

std::vector<std::string> CQuoteServers::RemoteFiles(const std::string& remoteFolder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(RemotePath(remoteFolder), error))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<QJsonObject> CQuoteServers::Posts() const {
    std::vector<QJsonObject> posts;
    QFile file(QString::fromStdString(recordFile));
    if (!file.open(QIODevice::ReadOnly)) return posts;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty()) posts.push_back(QJsonDocument::fromJson(line).object());
    }
    return posts;
}

void CRecordingFtpProgress::RunModal(CFtpTransfer& transfer) {
    std::unique_lock lock(m_mutex);
    ++m_runs;
    m_transfer = &transfer;
    if (std::exchange(m_cancelPending, false)) transfer.SetCancelled(true);
    m_finished.wait(lock, [this] { return m_done; });
    m_done = false;
    m_transfer = nullptr;
}

void CRecordingFtpProgress::SetStatus(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_statuses.push_back(text);
    CancelIf(!cancelOnStatus.empty() && text.find(cancelOnStatus) != std::string::npos);
}

void CRecordingFtpProgress::SetProgress(int percent) {
    std::lock_guard lock(m_mutex);
    m_percents.push_back(percent);
}

// The worker starts before RunModal is entered: a Cancel before then waits for it.
void CRecordingFtpProgress::CancelIf(bool condition) {
    if (!condition) return;
    if (m_transfer)
        m_transfer->SetCancelled(true);
    else
        m_cancelPending = true;
}

void CRecordingFtpProgress::Finish() {
    std::lock_guard lock(m_mutex);
    m_done = true;
    m_finished.notify_all();
}

std::vector<std::string> CRecordingFtpProgress::Statuses() const {
    std::lock_guard lock(m_mutex);
    return m_statuses;
}

std::vector<int> CRecordingFtpProgress::Percents() const {
    std::lock_guard lock(m_mutex);
    return m_percents;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
