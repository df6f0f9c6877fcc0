/*
 * Checks the quote protocol pieces without the commands: the quote number format, the
 * tab-separated file details written to and read from the server, and the form body and addresses
 * of the quote script request. It also covers posting to the local HTTP server and the credential
 * bootstrap that downloads the working password. Entries are built directly with sizes and counts,
 * so the expected records can be written out by hand.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include <regex>

#include "support/QuoteServers.h"
#include "core/FileEntry.h"
#include "document/FileEntryList.h"
#include "quote/FileDetails.h"
#include "quote/QuoteErrors.h"
#include "quote/QuoteFtpTransfer.h"
#include "quote/QuoteNumber.h"
#include "quote/QuoteRequest.h"

namespace {

// Characters are set to five per word, so 3 words give the 15 in kRecord10.
std::unique_ptr<CFileEntry> Entry(const std::string& path, uint64_t size, uint64_t words) {
    auto entry = std::make_unique<CFileEntry>(path);
    entry->SetSize(size);
    entry->mainCounts.words = words;
    entry->mainCounts.characters = words * 5;
    return entry;
}

// Fifteen tab-separated fields: record type 10, the path, 0 for 1023 bytes in whole kilobytes, 3
// words, 15 characters, then ten zeros.
const std::string kRecord10 = "10\t/d/a.txt\t0\t3\t15\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";

}  // namespace

TEST(QuoteNumberTest, HasEightDigitsAHyphenAndFourCharacters) {
    const std::string first = NewQuoteNumber();
    // Only the eight digits, hyphen and four digits shape is matched, and the generated number
    // must also pass the typed-text rule.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9]{8}-[0-9]{4}"))) << first;
    EXPECT_TRUE(IsQuoteNumberText(first));
}

TEST(QuoteNumberTest, TypedNumbersFollowTheDigitsAndHyphenRule) {
    // Empty text and unfinished numbers such as 12345 or 03227125- pass. A letter, another
    // separator, a fifth digit after the hyphen, or a hyphen after seven digits fail.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"", true},
                 {"03227125-7046", true},
                 {"12345", true},
                 {"0322712a-7046", false},
                 {"03227125x7046", false},
                 {"03227125-70460", false},
                 {"03227125-", true},
                 {"0322712-57046", false}};
    for (const auto& c : cases) EXPECT_EQ(IsQuoteNumberText(c.text), c.valid) << c.text;
}

TEST(FileDetailsTest, WritesHeaderListedThenReferenceLinesWithCrLf) {
    CFileEntryList listed, reference;
    listed.AddSorted(Entry("/d/b.docx", 2048, 10));
    // AddSorted orders by path, so a.txt is written before b.docx although it was added second;
    // 2048 bytes give 2 kilobytes.
    listed.AddSorted(Entry("/d/a.txt", 1023, 3));
    reference.AddSorted(std::make_unique<CFileEntry>("/d/ref.pdf"));
    const std::string text = WriteFileDetails("00000001-1234", listed, reference);
    // A header of 1, the version and the number comes first and every line ends in CR LF. Reading
    // the text back must rebuild the same listed entries and the reference path.
    EXPECT_EQ(text, "1\t" + PlainVersionText() + "\t00000001-1234\r\n" + kRecord10 +
                        "\r\n10\t/d/b.docx\t2\t10\t50\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                        "11\t/d/ref.pdf\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n");

    CFileEntryList readListed, readReference;
    ReadFileDetails(text, readListed, readReference);
    EXPECT_TRUE(readListed.Equals(listed));
    ASSERT_EQ(readReference.Size(), 1u);
    EXPECT_EQ(readReference.At(0).GetPath(), "/d/ref.pdf");
}

TEST(FileDetailsTest, ReadsEveryLineEndAndSkipsWhatIsNotARecord) {
    // Records need exactly fifteen fields, runs of tabs count as one separator, and any line end,
    // or none on the last line, is read. A line of kMaxFileDetailsLine characters stops reading,
    // so the record after it is lost. kRecord10.substr(11) drops the 11 characters of 10, tab and
    // /d/a.txt, which turns the last line into a record for /d/c.txt.
    const struct {
        const char* name;
        std::string text;
        size_t listed;
    } cases[] = {
        {"LF, no end on the last line", "1\tv\tq\n" + kRecord10 + "\n" + kRecord10 + "x", 2},
        {"CR LF", kRecord10 + "\r\n", 1},
        {"14 fields", "10\t/d/a.txt\t1\t3\t15\t0\t0\t0\t0\t0\t0\t0\t0\t0\n", 0},
        {"16 fields", kRecord10 + "\t0\n", 0},
        {"doubled tabs count once", "10\t\t/d/a.txt\t1\t3\t15\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0", 1},
        {"a line over the limit ends the reading",
         kRecord10 + "\n" + std::string(kMaxFileDetailsLine, 'x') + "\n" + "10\t/d/c.txt" + kRecord10.substr(11), 1},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        CFileEntryList listed, reference;
        ReadFileDetails(c.text, listed, reference);
        EXPECT_EQ(listed.Size(), c.listed) << c.name;
    }
}

TEST(QuoteRequestTest, BodyHoldsNinePairsPerFileInListOrderEncoded) {
    CFileEntryList listed;
    listed.AddSorted(Entry("/d/a.txt", 1023, 3));
    listed.AddSorted(Entry("/d/b", 4096, 7));
    listed.AddSorted(Entry("/d/c.t&x=t %+\xC3\xBC", 0, 0));
    // Pairs are numbered from 1 in list order, with the extension as the type, so /d/b has an
    // empty type. Sizes are in whole kilobytes: 1023 bytes give 0 and 4096 give 4. The odd
    // extension is percent-encoded, with its two UTF-8 bytes as %C3%BC.
    const std::string body = CQuoteRequest::Body("00000001-1234", "127.0.0.1", listed);
    const std::string start = "q=00000001-1234&v=" + PlainVersionText() + "&lang=eng&ftpaddress=127.0.0.1&fcount=3";
    EXPECT_EQ(body.substr(0, start.size()), start);
    EXPECT_NE(body.find("&ftyp1=txt&fsz1=0&fwd1=3&fchr1=15&fchrsp1=0&fln1=1&ftln1=0&fpa1=0&fpg1=0"
                        "&ftyp2=&fsz2=4&fwd2=7&"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("&ftyp3=t%26x%3Dt%20%25%2B%C3%BC&fsz3=0"), std::string::npos) << body;
}

TEST(QuoteRequestTest, AddressesJoinHostFolderScriptAndNumber) {
    const CQuoteRequest plain("quotes.example", "");
    EXPECT_EQ(plain.ScriptUrl(), "http://quotes.example/iq.asp");
    EXPECT_EQ(plain.QuotePageAddress("00000001-1234", false), "http://quotes.example/iq.asp?q=00000001-1234");
    const CQuoteRequest inFolder("quotes.example:8080", "/cgi");
    EXPECT_EQ(inFolder.QuotePageAddress("1 2", true), "http://quotes.example:8080/cgi/iq.asp?q=1%202&error=1");
}

TEST(QuoteRequestTest, PostSendsTheOneHeaderAndTheBody) {
    CQuoteServers servers;
    ASSERT_NE(servers.http->Port(), 0);
    const CQuoteRequest request("127.0.0.1:" + std::to_string(servers.http->Port()), "");
    request.Post("q=1&v=2");
    const auto posts = servers.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["path"].toString(), QStringLiteral("/iq.asp"));
    EXPECT_EQ(posts[0]["body"].toString(), QStringLiteral("q=1&v=2"));
    QStringList names;
    for (const auto& header : posts[0]["headers"].toArray()) names << header.toArray()[0].toString();
    // Exactly these three headers go out, in this order; a port with no listener makes Post throw
    // CInternetException.
    EXPECT_EQ(names, (QStringList{"Host", "Content-Type", "Content-Length"}));

    const CQuoteRequest nobody("127.0.0.1:" + std::to_string(UnusedPort()), "");
    EXPECT_THROW(nobody.Post("q=1"), CInternetException);
}

TEST(QuoteRequestTest, AScriptThatAnswersWithAnErrorStatusFailsTheRequest) {
    CQuoteServers servers;
    // No script lives under /missing, so the local server answers 404, and Post must throw with
    // that status in its message.
    const CQuoteRequest request("127.0.0.1:" + std::to_string(servers.http->Port()), "/missing");
    try {
        request.Post("q=1");
        FAIL() << "an answer of 404 was taken as success";
    } catch (const CInternetException& error) {
        EXPECT_NE(std::string(error.what()).find("404"), std::string::npos) << error.what();
    }
}

namespace {

// The quote service's engine against servers whose configuration file holds the given text,
// after the login bootstrap.
struct CBootstrappedTransfer {
    // Serves the given configuration text, points the settings at the local servers, then reads
    // the settings and runs the login bootstrap before any test step.
    explicit CBootstrappedTransfer(const std::string& configuration) : servers(configuration) {
        servers.Configure(environment.settings);
        transfer.ReadSettings();
        transfer.EnsureCredentials();
    }
    CQuoteServers servers;
    CTestEnvironment environment;
    CRecordingFtpProgress progress;
    CQuoteFtpTransfer transfer{&progress};
};

}  // namespace

TEST(QuoteCredentialsTest, BootstrapReadsTheWorkingPasswordIntoMemoryOnly) {
    // The password arrives with a trailing space and CR LF, and the folder creation succeeding
    // afterwards shows these were dropped. The two progress runs are the bootstrap download and
    // the folder creation.
    CBootstrappedTransfer run(std::string(CQuoteServers::kWorkingPassword) + " \r\n");
    EXPECT_TRUE(run.transfer.HasWorkingPassword());
    run.transfer.CreateRemoteFolder("/ftpusers/made-by-the-working-login");
    EXPECT_TRUE(run.servers.RemoteExists("/ftpusers/made-by-the-working-login"));
    EXPECT_EQ(run.progress.Runs(), 2);
    run.transfer.EnsureCredentials();  // known: no second download
    EXPECT_EQ(run.progress.Runs(), 2);
}

TEST(QuoteCredentialsTest, AnEmptyConfigurationKeepsTheBootstrapLogin) {
    // With nothing read from the configuration, the transfer keeps the bootstrap login, which the
    // server refuses for creating folders.
    CBootstrappedTransfer run("");
    EXPECT_FALSE(run.transfer.HasWorkingPassword());
    EXPECT_THROW(run.transfer.CreateRemoteFolder("/ftpusers/not-allowed"), CInternetException);
}
