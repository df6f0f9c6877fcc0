/*
 * Runs each FTP operation of a transfer on one reused libcurl easy handle. Reset clears the handle
 * and the per-operation state and sets the address, credentials, timeouts and callbacks; Upload,
 * Download and SendCommand then add their own options and call Perform. The static callbacks reach
 * the session through the user pointer set in Reset: they turn Cancel into an abort, feed the
 * status line and keep the last whole server reply. Perform maps libcurl's result to true, false
 * for a user cancel, or an exception.
 */
#include "quote/FtpSession.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/Strings.h"
#include "quote/FtpProgress.h"
#include "quote/FtpTransfer.h"
#include "quote/FtpTransferSource.h"
#include "quote/QuoteErrors.h"

namespace {

// The status line changes at most this often: more would only flood the display's queue.
constexpr auto kStatusInterval = std::chrono::milliseconds(100);
// A download lands in memory: the service's own small text files, never more.
constexpr curl_off_t kDownloadLimit = 64 * 1024 * 1024;

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// Reply codes 4xx and 5xx are failures; e.g. "550 No such file" counts, "226 Transfer complete"
// does not.
bool IsErrorReply(const std::string& reply) { return !reply.empty() && (reply[0] == '4' || reply[0] == '5'); }

}  // namespace

int TransferPercent(uint64_t done, uint64_t total) {
    // done is capped at total and done*100 is formed in 128 bits, so no 64-bit size overflows and
    // the result stays within 0 to 100; e.g. done 3 of total 8 gives 300/8 = 37.
    return static_cast<int>(static_cast<unsigned __int128>(std::min(done, total)) * 100 / total);
}

std::string FtpUrlPath(const std::string& remotePath) {
    // Each part is escaped on its own, so slashes stay separators; e.g. "/in box/a.txt" becomes
    // "/%2Fin%20box/a.txt" and a relative "a.txt" becomes "/a.txt".
    std::string_view rest = remotePath;
    std::string url = "/";
    if (rest.starts_with('/')) {
        url += "%2F";
        rest.remove_prefix(1);
    }
    for (bool first = true;; first = false) {
        const size_t slash = std::min(rest.find('/'), rest.size());
        char* escaped = curl_easy_escape(nullptr, rest.data(), static_cast<int>(slash));
        url += (first ? "" : "/") + std::string(escaped);
        curl_free(escaped);
        if (slash == rest.size()) return url;
        rest.remove_prefix(slash + 1);
    }
}

CFtpSession::CFtpSession(CFtpTransfer& transfer, IFtpProgress& progress)
    : m_transfer(transfer), m_progress(progress), m_curl(curl_easy_init()) {
    if (!m_curl) throw CInternetException(tr("The network library could not be started.").toStdString());
    if (transfer.GetServerAddress() == 0)
        throw CInternetException(
            tr("No FTP server has been set. Enter the address that the agency gave you with Tools > FTP Server...")
                .toStdString());
    m_progress.SetStatus(FormatString(IDS_FTP_LOGGING_ON, transfer.GetServerAddressText()));
}

CFtpSession::~CFtpSession() { curl_easy_cleanup(m_curl); }

void CFtpSession::Reset(const std::string& path) {
    // curl_easy_reset drops every option of the previous operation, such as upload mode or quote
    // commands, while the handle keeps its open connections.
    curl_easy_reset(m_curl);
    m_error[0] = '\0';
    m_lastReply.clear();
    m_pendingReply.clear();
    m_callbackFailure = nullptr;
    const FtpConnectionOptions& options = m_transfer.Options();
    const std::string url = "ftp://" + m_transfer.GetServerAddressText() + ':' + std::to_string(options.port) +
                            (path.empty() ? std::string("/") : FtpUrlPath(path));
    std::string user, password;
    {
        // The credentials are copied under the transfer's lock; libcurl copies string options
        // itself, so these locals may end with this function.
        std::lock_guard lock(m_transfer.m_lock);
        user = m_transfer.m_user;
        password = m_transfer.m_password;
    }
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    // libcurl would otherwise use signals for name-lookup timeouts, which does not suit a worker
    // thread.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, options.stallTimeoutSeconds);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    if (!options.passive) {
        // Active mode: "-" lets libcurl pick the local address, and the server's data connection
        // must arrive within the connect timeout, given here in milliseconds.
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, options.connectTimeoutSeconds * 1000L);
    }
    // TLS is then required on both control and data connections; a server without it fails the
    // operation.
    if (options.tls) curl_easy_setopt(m_curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &CFtpSession::ServerSaid);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CFtpSession::ProgressTick);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
}

bool CFtpSession::Perform(const std::string& remoteName) {
    const CURLcode result = curl_easy_perform(m_curl);
    // A callback's own exception comes first, so a source's read error is reported as itself and
    // not as libcurl's abort.
    if (m_callbackFailure) std::rethrow_exception(m_callbackFailure);
    if (result == CURLE_OK) return true;
    // An abort counts as a cancel only while the flag is set; any other abort falls through to the
    // errors below.
    if (result == CURLE_ABORTED_BY_CALLBACK && m_transfer.IsCancelled()) return false;
    const std::string reply = IsErrorReply(m_lastReply) ? m_lastReply : std::string();
    if (!reply.empty()) m_transfer.SetLastResponseText(reply);
    const QString detail = QString::fromStdString(m_error[0] ? std::string(m_error) : curl_easy_strerror(result));
    const QString name = QString::fromStdString(remoteName);
    switch (result) {
        case CURLE_REMOTE_FILE_NOT_FOUND:
            throw CFtpFileException(CFtpFileException::Cause::FileNotFound, remoteName,
                                    tr("The file '%1' was not found on the server.").arg(name).toStdString());
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
            throw CFtpFileException(CFtpFileException::Cause::WriteError, remoteName,
                                    tr("The file '%1' is too large to be received.").arg(name).toStdString());
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_OPERATION_TIMEDOUT:
            throw CInternetException(tr("The FTP server %1 could not be reached: %2.")
                                         .arg(QString::fromStdString(m_transfer.GetServerAddressText()), detail)
                                         .toStdString(),
                                     reply);
        default:
            throw CInternetException(tr("The FTP transfer failed: %1.").arg(detail).toStdString(), reply);
    }
}

void CFtpSession::SendCommand(const std::string& command) {
    // A line break would end this command on the control connection and start another.
    if (command.find_first_of("\r\n") != std::string::npos)
        throw CFtpFileException(CFtpFileException::Cause::Generic, command,
                                tr("A remote name may not hold a line break.").toStdString());
    Reset({});
    Slist commands(curl_slist_append(nullptr, command.c_str()));
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commands.get());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    // The name in errors is the text after the first space, e.g. "MKD out/q" gives "out/q";
    // without a space, npos + 1 wraps to 0 and the whole command is used. A cancelled command
    // returns without an error.
    Perform(command.substr(command.find(' ') + 1));
}

void CFtpSession::CreateFolder(const std::string& path) { SendCommand("MKD " + path); }

bool CFtpSession::Upload(IFtpUploadSource& source, const std::string& remoteName) {
    Reset(remoteName);
    m_current = {source.DisplayName(), source.Size(), 0};
    m_source = &source;
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &CFtpSession::ReadBlock);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(m_current.total));
    ShowTransferred(true);
    const bool done = Perform(remoteName);
    m_source = nullptr;
    if (!done) {
        RemovePartialFile(remoteName);
        return false;
    }
    // Set to total because the last progress tick may have been skipped by the status interval.
    m_current.done = m_current.total;
    ShowTransferred(true);
    return true;
}

// On a fresh connection: the cancelled one has been closed. The file may not exist yet.
void CFtpSession::RemovePartialFile(const std::string& remoteName) {
    const bool cancelled = m_transfer.IsCancelled();
    // Cleared so the DELE's own callbacks do not abort at once; its failures are ignored, and the
    // flag is restored so callers still see the cancel.
    m_transfer.SetCancelled(false);
    try {
        SendCommand("DELE " + remoteName);
    } catch (const std::exception&) {
    }
    m_transfer.SetCancelled(cancelled);
}

bool CFtpSession::Download(std::string& into, const std::string& remoteName) {
    Reset(remoteName);
    m_current = {{}, 0, 0};
    m_sink = &into;
    m_tooLarge = false;
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &CFtpSession::WriteBlock);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
    // A size announced over the limit fails as CURLE_FILESIZE_EXCEEDED, and WriteBlock refuses any
    // block that would pass it; Perform reports both as too large.
    curl_easy_setopt(m_curl, CURLOPT_MAXFILESIZE_LARGE, kDownloadLimit);
    const bool done = Perform(remoteName);
    m_sink = nullptr;
    if (done) ShowTransferred(true);
    return done;
}

void CFtpSession::ShowTransferred(bool force) {
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - m_lastShown < kStatusInterval) return;
    m_lastShown = now;
    // Capped so the count fits the int the format takes; e.g. 1,536,000 bytes show as 1500 KB.
    const auto kilobytes = [](uint64_t bytes) { return static_cast<int>(std::min<uint64_t>(bytes / 1024, INT32_MAX)); };
    m_progress.SetStatus(FormatString(IDS_FTP_TRANSFERRED, m_current.displayName, kilobytes(m_current.done),
                                      kilobytes(m_current.total)));
    if (m_current.total == 0) return;
    const int percent = TransferPercent(m_current.done, m_current.total);
    if (percent == m_lastPercent) return;
    m_lastPercent = percent;
    m_progress.SetProgress(percent);
}

size_t CFtpSession::ReadBlock(char* buffer, size_t size, size_t count, void* data) {
    auto* session = static_cast<CFtpSession*>(data);
    if (session->m_transfer.IsCancelled()) return CURL_READFUNC_ABORT;
    try {
        return session->m_source->Read(buffer, size * count);
    } catch (...) {
        session->m_callbackFailure = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

size_t CFtpSession::WriteBlock(char* data, size_t size, size_t count, void* instance) {
    auto* session = static_cast<CFtpSession*>(instance);
    const size_t bytes = size * count;
    if (session->m_transfer.IsCancelled()) return 0;
    // E.g. with 67,100,000 bytes held, a 16,384-byte block passes the limit of 67,108,864, so 0 is
    // returned and libcurl stops with CURLE_WRITE_ERROR.
    if (session->m_sink->size() + bytes > static_cast<size_t>(kDownloadLimit)) return 0;
    session->m_sink->append(data, bytes);
    return bytes;
}

int CFtpSession::ProgressTick(void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                              curl_off_t uploaded) {
    auto* session = static_cast<CFtpSession*>(data);
    if (session->m_transfer.IsCancelled()) return 1;
    if (session->m_source) {
        session->m_current.done = static_cast<uint64_t>(uploaded);
    } else if (session->m_sink) {
        session->m_current.done = static_cast<uint64_t>(downloaded);
        if (downloadTotal > 0) session->m_current.total = static_cast<uint64_t>(downloadTotal);
    } else {
        return 0;
    }
    session->ShowTransferred(false);
    return 0;
}

// libcurl hands an FTP server's reply lines to the header callback.
size_t CFtpSession::ServerSaid(char* data, size_t size, size_t count, void* instance) {
    size *= count;
    auto* session = static_cast<CFtpSession*>(instance);
    session->m_pendingReply.append(data, size);
    std::string& line = session->m_pendingReply;
    // Bytes wait until a line ends; e.g. "550 Not found\r\n" becomes "550 Not found". Of a reply
    // of several lines, the last one is kept.
    if (!line.empty() && line.back() == '\n') {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        session->m_lastReply = std::move(line);
        line.clear();
    }
    return size;
}
