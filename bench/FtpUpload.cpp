// Uploads one file through the quote service's transfer engine, as the Upload command does
// (a worker thread, libcurl, the status line at every step), for bench/ftp_upload.sh.
// Usage: bench_FtpUpload FILE PORT USER PASSWORD REMOTE_PATH
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

#include "quote/FtpProgress.h"
#include "quote/FtpTransfer.h"

namespace {

// The dialog's part without a window: waits for the end, counts the status lines.
class CWaitingProgress : public IFtpProgress {
public:
    void RunModal(CFtpTransfer&) override {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_done; });
        m_done = false;
    }
    void SetStatus(const std::string&) override { ++statuses; }
    void SetProgress(int) override {}
    void Finish() override {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_ended.notify_all();
    }
    int statuses = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s FILE PORT USER PASSWORD REMOTE_PATH\n", argv[0]);
        return 2;
    }
    CWaitingProgress progress;
    CFtpTransfer transfer(&progress);
    transfer.SetServerAddress(0x7F000001);
    FtpConnectionOptions options;
    options.port = std::atoi(argv[2]);
    transfer.SetOptions(options);
    transfer.SetCredentials(argv[3], argv[4]);
    try {
        if (!transfer.UploadFile(argv[1], argv[5])) return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%d status lines\n", progress.statuses);
    return 0;
}
