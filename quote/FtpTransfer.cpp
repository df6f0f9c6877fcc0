/*
 * Runs each FTP operation on a worker thread that builds a CFtpSession from this object and the
 * progress display, while the calling thread sits in the display's modal loop. The cancel flag,
 * credentials and last reply are kept under m_lock because the worker and the display, which both
 * get this object, reach them from different threads. The public operations only wrap their work
 * in a lambda for Run and report the session's result.
 */
#include "quote/FtpTransfer.h"

#include <curl/curl.h>

#include <stdexcept>
#include <thread>

#include "core/Strings.h"
#include "quote/FtpProgress.h"
#include "quote/FtpSession.h"

namespace {
void InitialiseCurlOnce() {
    // A function-local static is initialised once, even with concurrent callers, so
    // curl_global_init runs once per process, from the constructor on the creating thread before
    // any worker uses libcurl.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}
}  // namespace

CFtpTransfer::CFtpTransfer(IFtpProgress* progress) : m_progress(progress) { InitialiseCurlOnce(); }

CFtpTransfer::~CFtpTransfer() = default;

void CFtpTransfer::SetCredentials(const std::string& user, const std::string& password) {
    std::lock_guard lock(m_lock);
    m_user = user;
    m_password = password;
}

std::string CFtpTransfer::GetServerAddressText() const {
    return StrFormat("%u.%u.%u.%u", m_serverAddress >> 24, (m_serverAddress >> 16) & 0xFF,
                     (m_serverAddress >> 8) & 0xFF, m_serverAddress & 0xFF);
}

std::string CFtpTransfer::GetLastResponseText() const {
    std::lock_guard lock(m_lock);
    return m_lastResponse;
}

void CFtpTransfer::SetLastResponseText(const std::string& text) {
    std::lock_guard lock(m_lock);
    m_lastResponse = text;
}

void CFtpTransfer::SetCancelled(bool cancelled) {
    std::lock_guard lock(m_lock);
    m_cancelled = cancelled;
}

bool CFtpTransfer::IsCancelled() const {
    std::lock_guard lock(m_lock);
    return m_cancelled;
}

void CFtpTransfer::CreateRemoteFolder(const std::string& path) {
    Run([&path](CFtpSession& session) { session.CreateFolder(path); });
}

bool CFtpTransfer::Upload(IFtpUploadSource& source, const std::string& remoteName) {
    bool done = false;
    // done is written on the worker; Run joins it before returning, so it is read only after the
    // write. If Run throws, nothing is returned.
    Run([&](CFtpSession& session) { done = session.Upload(source, remoteName); });
    return done;
}

bool CFtpTransfer::UploadFile(const std::string& localPath, const std::string& remoteName) {
    CFileUploadSource source(localPath);  // throws before any connection
    return Upload(source, remoteName);
}

bool CFtpTransfer::UploadData(const std::string& data, const std::string& remoteName) {
    CMemoryUploadSource source(data);
    return Upload(source, remoteName);
}

bool CFtpTransfer::Download(std::string& into, const std::string& remoteName) {
    bool done = false;
    Run([&](CFtpSession& session) { done = session.Download(into, remoteName); });
    return done;
}

// The worker ends the display on every path, failures included, so RunModal always returns;
// the libcurl time limits make sure the worker ends.
void CFtpTransfer::Run(const std::function<void(CFtpSession&)>& work) {
    if (!m_progress) throw std::logic_error("CFtpTransfer: no progress display");
    // Reset so that a Cancel from an earlier operation does not end this one, and a reply left
    // over from it is not reported for this one.
    SetCancelled(false);
    SetLastResponseText({});
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            CFtpSession session(*this, *m_progress);
            work(session);
        } catch (...) {
            failure = std::current_exception();
        }
        // Reached whether the work returned or threw, which is what lets RunModal below return.
        m_progress->Finish();
    });
    m_progress->RunModal(*this);
    // Joined before the captured failure and work leave scope; the failure is rethrown on the
    // calling thread only after the worker has ended.
    worker.join();
    if (failure) std::rethrow_exception(failure);
}
