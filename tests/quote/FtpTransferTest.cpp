/*
 * Drives CFtpTransfer against the local FTP server from CQuoteServers. It checks that uploads from
 * disk, from memory and from a custom source arrive byte for byte and download back, and that
 * progress statuses and percents read as the user sees them. It also covers how cancellation,
 * missing files, a wrong password and unreachable servers end a transfer. The fixture points the
 * transfer at the loopback address and the test server's port, with five-second timeouts and the
 * working login, and records every status through CRecordingFtpProgress. Two plain tests pin the
 * percent arithmetic and the URL path escaping on their own.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "support/QuoteServers.h"
#include "quote/FtpSession.h"
#include "quote/FtpTransfer.h"
#include "quote/FtpTransferSource.h"
#include "quote/QuoteErrors.h"
#include "quote/QuoteFtpTransfer.h"

namespace {

std::string Bytes(size_t size) {
    std::string bytes(size, '\0');
    // Fills a deterministic pattern so truncated or shuffled data shows up as a mismatch; the i /
    // 251 term shifts the low byte, so the 256-byte cycle of i * 7919 alone does not repeat
    // exactly.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

// Presses Cancel once some megabytes have gone, as a user would in the middle of a transfer.
class CCancellingSource : public IFtpUploadSource {
public:
    explicit CCancellingSource(CFtpTransfer& transfer) : m_transfer(transfer) {}
    uint64_t Size() const override { return 64 * 1024 * 1024; }
    // Declares 64 MiB but raises the cancel flag once 4 MiB have been handed out; Read keeps
    // filling every buffer afterwards, so only the transfer checking the flag can stop the upload.
    size_t Read(char* buffer, size_t size) override {
        if (m_sent >= 4 * 1024 * 1024) m_transfer.SetCancelled(true);
        std::fill(buffer, buffer + size, 'x');
        m_sent += size;
        return size;
    }
    std::string DisplayName() const override { return "big.bin"; }

private:
    CFtpTransfer& m_transfer;
    uint64_t m_sent = 0;
};

class FtpTransferTest : public ::testing::Test {
protected:
    FtpTransferTest() {
        transfer.SetServerAddress(0x7F000001);
        FtpConnectionOptions options;
        options.port = servers.ftp->Port();
        options.connectTimeoutSeconds = 5;
        options.stallTimeoutSeconds = 5;
        transfer.SetOptions(options);
        transfer.SetCredentials(CQuoteFtpTransfer::kWorkingUser, CQuoteServers::kWorkingPassword);
    }
    // A zero port means the FTP server did not start; its error text is printed and the test stops
    // before any transfer.
    void SetUp() override { ASSERT_NE(servers.ftp->Port(), 0) << servers.ftp->Error().toStdString(); }

    CQuoteServers servers;
    CTempDir local;
    CRecordingFtpProgress progress;
    CFtpTransfer transfer{&progress};
};

}  // namespace

// Sizes around the edges of blocks and of a kilobyte, streamed from disk and read back.
TEST_F(FtpTransferTest, UploadedFilesArriveByteForByteAndComeBack) {
    transfer.CreateRemoteFolder("/ftpusers/q1");
    // Zero bytes, one under a kilobyte, exactly 8192, and just over 3 MiB; each name carries
    // spaces and an ampersand so the remote path must be escaped.
    for (size_t size : {size_t(0), size_t(1023), size_t(8192), size_t(3 * 1024 * 1024 + 5)}) {
        SCOPED_TRACE(size);
        const std::string bytes = Bytes(size);
        const std::string name = "/ftpusers/q1/file " + std::to_string(size) + " & co.bin";
        EXPECT_TRUE(transfer.UploadFile(local.Write("up.bin", bytes), name));
        EXPECT_EQ(servers.ReadRemote(name), bytes);
        std::string back;
        EXPECT_TRUE(transfer.Download(back, name));
        EXPECT_EQ(back, bytes);
    }
}

TEST_F(FtpTransferTest, ShowsLogOnThenKilobytesAndKeepsTheBarStillForAnEmptyFile) {
    transfer.CreateRemoteFolder("/ftpusers/q2");
    EXPECT_TRUE(transfer.UploadFile(local.Write("empty.txt", ""), "/ftpusers/q2/empty.txt"));
    EXPECT_TRUE(servers.RemoteExists("/ftpusers/q2/empty.txt"));
    const auto statuses = progress.Statuses();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), "Logging on to server 127.0.0.1");
    // An empty file ends on 0 of 0, with two spaces before KBytes, and never reports a percent, so
    // the bar stays still.
    EXPECT_EQ(statuses.back(), "empty.txt (0 of 0  KBytes transferred)");
    EXPECT_TRUE(progress.Percents().empty());

    EXPECT_TRUE(transfer.UploadData(Bytes(8192), "/ftpusers/q2/memory"));
    // Data from memory has no display name, so the status starts with a space; 8192 bytes show as
    // 8 KBytes and the last percent is 100.
    EXPECT_EQ(progress.Statuses().back(), " (8 of 8  KBytes transferred)");
    EXPECT_EQ(progress.Percents().back(), 100);
}

TEST(FtpTransferPercentTest, StaysWithinHundredAboveFourGigabytes) {
    const uint64_t total = 5ULL * 1024 * 1024 * 1024 + 17;
    EXPECT_EQ(TransferPercent(0, total), 0);
    // The total is 5368709137 bytes; half of it is 2684354568, which is just under 50 percent and
    // comes out as 49, so the result is cut down rather than rounded. Past the total it stays at
    // 100.
    EXPECT_EQ(TransferPercent(total / 2, total), 49);
    EXPECT_EQ(TransferPercent(total, total), 100);
    EXPECT_EQ(TransferPercent(total + 5, total), 100);
}

TEST(FtpUrlPathTest, KeepsTheRootAndEscapesEachPart) {
    // The leading slash stays and the root becomes %2F, so the path starts at the server root;
    // inside each part a space becomes %20, & becomes %26 and % becomes %25, while the separating
    // slashes remain.
    EXPECT_EQ(FtpUrlPath("/ftpusers/0001-x/iqfiledetails.dll"), "/%2Fftpusers/0001-x/iqfiledetails.dll");
    EXPECT_EQ(FtpUrlPath("/a b/c&d%.txt"), "/%2Fa%20b/c%26d%25.txt");
}

// The failed upload leaves the cancel flag set and no partial file on the server; the next upload
// clears the flag and succeeds.
TEST_F(FtpTransferTest, CancelledUploadLeavesNoFileAndTheNextStartsClean) {
    transfer.CreateRemoteFolder("/ftpusers/q3");
    CCancellingSource big(transfer);
    EXPECT_FALSE(transfer.Upload(big, "/ftpusers/q3/big.bin"));
    EXPECT_TRUE(transfer.IsCancelled());
    EXPECT_FALSE(servers.RemoteExists("/ftpusers/q3/big.bin"));

    EXPECT_TRUE(transfer.UploadFile(local.Write("small.txt", "small"), "/ftpusers/q3/small.txt"));
    EXPECT_FALSE(transfer.IsCancelled());
    EXPECT_EQ(servers.ReadRemote("/ftpusers/q3/small.txt"), "small");
}

// A server that takes the connection and never greets: only Cancel ends the wait early.
TEST_F(FtpTransferTest, CancelActsWhileLoggingOn) {
    // Binding port 0 lets the system pick a free loopback port, which getsockname reads back; the
    // socket listens, so the connection is accepted into the backlog, but nothing ever sends a
    // greeting.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    listen(silent, 4);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    FtpConnectionOptions options = transfer.Options();
    options.port = ntohs(address.sin_port);
    // With a 60-second stall limit, finishing in under 30 seconds shows that the cancel raised on
    // the Logging on status ended the wait.
    options.stallTimeoutSeconds = 60;
    transfer.SetOptions(options);
    progress.cancelOnStatus = "Logging on";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(transfer.UploadData("x", "/ftpusers/never.txt"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    close(silent);
}

TEST_F(FtpTransferTest, MissingRemoteFileIsFileNotFoundWithItsName) {
    std::string into;
    try {
        transfer.Download(into, "/ftpusers/nothing-here/iqfiledetails.dll");
        FAIL() << "no exception";
    } catch (const CFtpFileException& error) {
        EXPECT_EQ(error.GetCause(), CFtpFileException::Cause::FileNotFound);
        EXPECT_EQ(error.FileName(), "/ftpusers/nothing-here/iqfiledetails.dll");
        EXPECT_NE(std::string(error.what()).find("/ftpusers/nothing-here/iqfiledetails.dll"), std::string::npos);
    }
    EXPECT_EQ(progress.Runs(), 1);  // the display was closed before the throw
}

TEST_F(FtpTransferTest, WrongPasswordShowsTheServersReply) {
    transfer.SetCredentials(CQuoteFtpTransfer::kWorkingUser, "wrong");
    try {
        transfer.CreateRemoteFolder("/ftpusers/q4");
        FAIL() << "no exception";
    } catch (const CInternetException& error) {
        EXPECT_EQ(error.Text().substr(0, 3), "530") << error.Text();
        EXPECT_EQ(transfer.GetLastResponseText(), error.Text());
    }
}

// Address 0 is refused with CInternetException; a port with no listener gives a message containing
// could not be reached.
TEST_F(FtpTransferTest, UnsetAddressAndClosedPortFailClearly) {
    transfer.SetServerAddress(0);
    EXPECT_THROW(transfer.CreateRemoteFolder("/ftpusers/q5"), CInternetException);
    transfer.SetServerAddress(0x7F000001);
    FtpConnectionOptions options = transfer.Options();
    options.port = UnusedPort();
    transfer.SetOptions(options);
    try {
        transfer.UploadData("x", "/ftpusers/q5.txt");
        FAIL() << "no exception";
    } catch (const CInternetException& error) {
        EXPECT_NE(std::string(error.what()).find("could not be reached"), std::string::npos) << error.what();
    }
}

// The local file is checked first: FileNotFound is thrown and the progress display never starts,
// so Runs stays 0.
TEST_F(FtpTransferTest, MissingLocalFileFailsBeforeConnecting) {
    try {
        transfer.UploadFile(local.Path("absent.docx"), "/ftpusers/absent.docx");
        FAIL() << "no exception";
    } catch (const CFtpFileException& error) {
        EXPECT_EQ(error.GetCause(), CFtpFileException::Cause::FileNotFound);
    }
    EXPECT_EQ(progress.Runs(), 0);
}
