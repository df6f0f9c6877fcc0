/*
 * Exercises CQuoteCommands end to end. It uses a CVerbalisDoc whose FTP transfer reports to a
 * recording progress, a scripted user interface that answers for the window, and local FTP and
 * HTTP servers configured into the test settings. Requesting a quote uploads the file details,
 * posts the request and opens the quote page. Checking a previous quote reads the details back and
 * compares them with the files on disk, and uploading copies the files into the quote's folder.
 * Other tests cover which commands are enabled, failures turned into messages, and how the FTP
 * server address is stored.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <deque>
#include <optional>

#include "support/QuoteServers.h"
#include "core/FileEntry.h"
#include "core/Strings.h"
#include "core/TextCounter.h"
#include "quote/FileDetails.h"
#include "quote/QuoteCommands.h"
#include "quote/QuoteRequest.h"
#include "quote/QuoteFtpTransfer.h"
#include "quote/QuoteUserInterface.h"
#include "quote/VerbalisDoc.h"

namespace {

// Answers the commands' questions from the test and counts as the window does.
class CScriptedQuoteUi : public IQuoteUserInterface {
public:
    CScriptedQuoteUi(CTestEnvironment& environment, CLexitallyDoc& document)
        : m_environment(environment), m_document(document) {}
    // Each question is answered from the public fields below, which stay empty until a test sets
    // them; opened addresses are recorded, and counting goes through the test environment into the
    // document.
    IUserInterface& Ui() override { return m_environment.ui; }
    std::optional<std::string> AskQuoteNumber() override { return quoteNumber; }
    std::optional<uint32_t> AskServerAddress(uint32_t) override { return serverAddress; }
    void OpenBrowser(const std::string& address) override { opened.push_back(address); }
    void CountPaths(const std::vector<std::string>& paths) override { m_environment.AddPaths(m_document, paths); }

    std::optional<std::string> quoteNumber;
    std::optional<uint32_t> serverAddress;
    std::vector<std::string> opened;

private:
    CTestEnvironment& m_environment;
    CLexitallyDoc& m_document;
};

class QuoteCommandsTest : public ::testing::Test {
protected:
    // The text counter is registered before any path is added so entries get word counts; the
    // document exists before the scripted UI and the commands, which both keep references to it.
    QuoteCommandsTest() {
        environment.registry.Add(std::make_unique<CTextCounter>());
        servers.Configure(environment.settings);
        document = std::make_unique<CVerbalisDoc>();
        document->Ftp().SetProgress(&progress);
        ui = std::make_unique<CScriptedQuoteUi>(environment, *document);
        commands = std::make_unique<CQuoteCommands>(*document, *ui);
    }
    void SetUp() override {
        ASSERT_NE(servers.ftp->Port(), 0) << servers.ftp->Error().toStdString();
        ASSERT_NE(servers.http->Port(), 0) << servers.http->Error().toStdString();
    }

    // Adds and counts the paths, runs the request and returns the document's quote number, which
    // stays empty when the request fails.
    std::string RequestQuoteFor(const std::vector<std::string>& paths) {
        environment.AddPaths(*document, paths);
        commands->RequestQuote();
        return document->CurrentQuoteNumber();
    }
    std::string PagePrefix() const { return "http://127.0.0.1:" + std::to_string(servers.http->Port()) + "/iq.asp?q="; }

    CQuoteServers servers;
    CTestEnvironment environment;
    CTempDir files;
    CRecordingFtpProgress progress;
    std::unique_ptr<CVerbalisDoc> document;
    std::unique_ptr<CScriptedQuoteUi> ui;
    std::unique_ptr<CQuoteCommands> commands;
};

}  // namespace

TEST_F(QuoteCommandsTest, RequestQuoteSendsDetailsPostsAndOpensThePage) {
    const std::string a = files.Write("a.txt", "one two three");
    const std::string b = files.Write("b.txt", "four five");
    document->AddReferencePath(files.Write("ref/glossary.pdf", "%PDF"), environment.ui);
    EXPECT_FALSE(commands->CanUpload());

    const std::string quote = RequestQuoteFor({a, b});
    // A quote number is 13 characters: eight digits, a hyphen and four digits. On failure the
    // first message shown is printed.
    ASSERT_EQ(quote.size(), 13u) << (environment.ui.messages.empty() ? "" : environment.ui.messages[0].text);
    const std::string details = servers.ReadRemote("/ftpusers/" + quote + "/iqfiledetails.dll");
    EXPECT_EQ(details, WriteFileDetails(quote, document->GetList(), document->GetReferenceList()));
    // A listed file is a type 10 record: its path, then 0 because 13 bytes round down to 0
    // kilobytes, then 3 words. A reference file is a type 11 record.
    EXPECT_NE(details.find("10\t" + a + "\t0\t3\t"), std::string::npos) << details;
    EXPECT_NE(details.find("11\t" + files.Path("ref/glossary.pdf")), std::string::npos);

    const auto posts = servers.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["body"].toString().toStdString(), CQuoteRequest::Body(quote, "127.0.0.1", document->GetList()));
    // Headers arrive as name and value pairs, so index 1 is the second header sent, Content-Type.
    EXPECT_EQ(posts[0]["headers"].toArray()[1].toArray()[1].toString(),
              QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(ui->opened, std::vector<std::string>{PagePrefix() + quote});
    // Once quoted, the same list cannot be quoted again but can be uploaded; adding a file
    // reverses both.
    EXPECT_FALSE(commands->CanRequestQuote());
    EXPECT_TRUE(commands->CanUpload());

    environment.AddPath(*document, files.Write("c.txt", "six"));
    EXPECT_TRUE(commands->CanRequestQuote());
    EXPECT_FALSE(commands->CanUpload());
}

TEST_F(QuoteCommandsTest, CheckingAnUnchangedQuoteLeavesTheListsAlone) {
    const std::string quote = RequestQuoteFor({files.Write("a.txt", "one two")});
    document->AddReferencePath(files.Write("late.txt", "x"), environment.ui);
    // The number is cleared, and a listed file is added and then removed, so the check runs on a
    // document whose files still match the quote.
    document->SetCurrentQuoteNumber({});
    environment.AddPath(*document, files.Write("b.txt", "three"));
    document->RemoveEntries({document->GetList().Find(files.Path("b.txt"))});
    ui->quoteNumber = quote;
    commands->CheckPreviousQuote();
    // Nothing is reported and the page opens without an error flag. The document keeps its own
    // lists, including the reference added after the quote, and is not marked modified.
    EXPECT_TRUE(environment.ui.messages.empty());
    EXPECT_EQ(ui->opened.back(), PagePrefix() + quote);
    EXPECT_EQ(document->CurrentQuoteNumber(), quote);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetList().Size(), 1u);
    EXPECT_EQ(document->GetReferenceList().Size(), 1u);
}

TEST_F(QuoteCommandsTest, CheckingAfterAFileChangedRebuildsTheListAndSaysItIsInvalid) {
    const std::string a = files.Write("a.txt", "one two");
    const std::string b = files.Write("b.txt", "three");
    const std::string ref = files.Write("ref.txt", "r");
    document->AddReferencePath(ref, environment.ui);
    const std::string quote = RequestQuoteFor({a, b});
    // NewDocument empties the lists, and b.txt grows from one word to three, so the details on the
    // server no longer match the disk.
    document->NewDocument();
    files.Write("b.txt", "three four five");
    ui->quoteNumber = quote;
    commands->CheckPreviousQuote();
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text, LoadString(IDS_QUOTE_NO_LONGER_VALID));
    // A changed file marks the page with &error=1. The list is rebuilt from the details with fresh
    // counts and the reference comes back, leaving the document modified and not uploadable.
    EXPECT_EQ(ui->opened.back(), PagePrefix() + quote + "&error=1");
    ASSERT_EQ(document->GetList().Size(), 2u);
    EXPECT_EQ(document->GetList().Find(b)->GetWords(), 3u);
    EXPECT_EQ(document->GetReferenceList().Size(), 1u);
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(commands->CanUpload());
}

TEST_F(QuoteCommandsTest, CheckingANumberWithoutAFolderNamesTheNumber) {
    ui->quoteNumber = "00000000-0000";
    // No folder exists for this number, so the message names the number rather than the remote
    // path and ends with the check-number paragraph, and no page opens.
    commands->CheckPreviousQuote();
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    const std::string& text = environment.ui.messages[0].text;
    EXPECT_EQ(text.find("/ftpusers/"), std::string::npos) << text;
    EXPECT_NE(text.find("00000000-0000"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n" + FormatString(IDS_QUOTE_CHECK_NUMBER, std::string("00000000-0000"))), std::string::npos)
        << text;
    EXPECT_TRUE(ui->opened.empty());
}

TEST_F(QuoteCommandsTest, UploadNumbersListedFilesFromZeroAndReferencesFromEightThousand) {
    std::vector<std::string> paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        paths.push_back(files.Write(name, std::string("words of ") + name));
    document->AddReferencePath(files.Write("refs/x.pdf", std::string(8192, 'x')), environment.ui);
    document->AddReferencePath(files.Write("refs/y.bin", ""), environment.ui);
    const std::string quote = RequestQuoteFor(paths);
    ASSERT_TRUE(commands->CanUpload());
    commands->Upload();
    EXPECT_TRUE(environment.ui.messages.empty());
    // Listed files get four-digit prefixes from 0000 in list order and references from 8000,
    // beside the details file; the 8192-byte reference and the empty one both arrive intact.
    const std::string folder = "/ftpusers/" + quote;
    EXPECT_EQ(servers.RemoteFiles(folder), (std::vector<std::string>{"0000-a.txt", "0001-b.txt", "0002-c.txt",
                                                                     "8000-x.pdf", "8001-y.bin", "iqfiledetails.dll"}));
    EXPECT_EQ(servers.ReadRemote(folder + "/0001-b.txt"), "words of b.txt");
    EXPECT_EQ(servers.ReadRemote(folder + "/8000-x.pdf"), std::string(8192, 'x'));
    EXPECT_EQ(servers.ReadRemote(folder + "/8001-y.bin"), "");
}

TEST_F(QuoteCommandsTest, FailuresAreToldAndKeepNoQuote) {
    environment.AddPath(*document, files.Write("a.txt", "one"));
    // Address 0 makes the FTP step fail. One message mentions FTP Server, no quote number is kept,
    // the command stays enabled and nothing is posted.
    document->Ftp().SetServerAddress(0);
    commands->RequestQuote();
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_NE(environment.ui.messages[0].text.find("FTP Server"), std::string::npos);
    EXPECT_TRUE(document->CurrentQuoteNumber().empty());
    EXPECT_TRUE(commands->CanRequestQuote());
    EXPECT_TRUE(servers.Posts().empty());
}

TEST_F(QuoteCommandsTest, FtpServerStoresTheAddressAsOneNumber) {
    ui->serverAddress = 0xC0A80A02;  // 192.168.10.2
    commands->FtpServer();
    EXPECT_EQ(document->Ftp().GetServerAddressText(), "192.168.10.2");
    // The address is saved as a single integer setting.
    EXPECT_EQ(static_cast<uint32_t>(environment.settings.GetProfileInt("", settings::kFtpIpAddress, 0)), 0xC0A80A02);
    // With read-only settings, saving fails with one message, yet the transfer already uses the
    // new address.
    environment.settings.SetReadOnly(true);
    ui->serverAddress = 0x0A000001;
    commands->FtpServer();
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(document->Ftp().GetServerAddressText(), "10.0.0.1");
}
