/*
 * Checks the LibreOffice fallback of the word-processor engine. Files whose content the built-in
 * readers do not know, but whose extension is on the converter's list, are converted to .docx by
 * an external soffice or libreoffice program and then counted. ConvertingSuite installs a fake
 * program that plays the converter and returns a prepared document; tests then read back the
 * arguments it received and the folder mode it noted. The converter is looked up on PATH only when
 * the word application or counting environment is created, so each test arranges PATH before that.
 * Failures come back as document errors with a reason, and through Open as dispatch errors.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "core/Exceptions.h"
#include "core/ProcessRunner.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/LibreOfficeConverter.h"
#include "office/CountingEnvironment.h"
#include "support/DocumentErrorOf.h"
#include "support/FakeOfficeSuite.h"
#include "support/OfficePackages.h"
#include "support/TestEnvironment.h"
#include "support/ZipBuilder.h"

namespace {

using office::automation::CLibreOfficeConverter;
using office::automation::CreateWordApplication;
using test_support::DocumentErrorOf;

// Converts as soffice does: <outdir>/<source's name without extension>.docx, here a
// prepared document of four words. Notes the mode of the folder around the output folder.
const char* const kConvertsToFourWords =
    "stat -c %a \"${out%/*}\" > \"${0%/bin/*}/mode\"\n"
    "mkdir -p \"$out\" && cp \"${0%/bin/*}/converted.docx\" \"$out/$(basename \"${source%.*}\").docx\"";

class ConvertingSuite : public CFakeOfficeSuite {
public:
    explicit ConvertingSuite(const std::string& name = "soffice") : CFakeOfficeSuite(kConvertsToFourWords, name) {
        // The prepared output holds the four words "Converted by the suite", which is why every
        // converted file counts 4.
        WriteFile("converted.docx", test_support::MinimalWordPackage("Converted by the suite").toStdString());
    }
};

// The data as a gzip file, the form of compressed AbiWord documents.
std::string Gzip(const QByteArray& data) {
    // A fixed ten-byte header is followed by the raw deflate stream of the data.
    QByteArray gzip("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    gzip += test_support::ZipBuilder::RawDeflate(data);
    const auto checksum = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), data.size()));
    // The trailer is the CRC-32 of the uncompressed data and then its size, each written as four
    // bytes with the lowest byte first, as the shifts from 0 to 24 produce them.
    for (const quint32 value : {checksum, static_cast<quint32>(data.size())})
        for (int shift = 0; shift < 32; shift += 8) gzip += static_cast<char>((value >> shift) & 0xFF);
    return gzip.toStdString();
}

int32_t WordsOf(const office::Ref<office::IWordDocument>& document) {
    return document->BuiltInDocumentProperties()->Item(15)->Value();
}

office::Ref<office::IWordDocument> Open(const office::Ref<office::IWordApplication>& word, const std::string& path) {
    office::WordOpenArguments arguments;
    arguments.fileName = path;
    return word->Documents()->Open(arguments);
}

std::string OpenError(const office::Ref<office::IWordApplication>& word, const std::string& path) {
    // Returns the dispatch description, or "no error" when the open succeeds, so a missing failure
    // shows up as a mismatch rather than as an uncaught result.
    try {
        Open(word, path);
    } catch (const CDispatchException& error) {
        return error.Description();
    }
    return "no error";
}

TEST(LibreOfficeConverterTest, OfferedOnlyWhenSofficeOrLibreofficeIsOnPathAtStart) {
    // An empty folder as PATH hides any installed suite, leaving the three built-in converters.
    CTempDir empty;
    {
        CScopedPath path(empty.Path());
        EXPECT_EQ(CreateWordApplication()->FileConverters()->Count(), 3);
    }
    // Either program name is found, and the fourth converter points at that program with the
    // LibreOffice list of extensions.
    for (const char* name : {"soffice", "libreoffice"}) {
        ConvertingSuite suite(name);
        auto converters = CreateWordApplication()->FileConverters();
        ASSERT_EQ(converters->Count(), 4) << name;
        EXPECT_EQ(converters->Item(4)->Path().toStdString(), suite.ProgramPath());
        EXPECT_EQ(converters->Item(4)->Extensions(), office::automation::kLibreOfficeWordExtensions);
    }
    // Found at start only: a word processor started without it keeps going without it.
    CScopedPath path(empty.Path());
    auto word = CreateWordApplication();
    ConvertingSuite suite;
    EXPECT_EQ(word->FileConverters()->Count(), 3);
}

TEST(LibreOfficeConverterTest, OnlyFilesOurReadersDoNotKnowWithAnExtensionOfTheListAreConverted) {
    ConvertingSuite suite;
    auto word = CreateWordApplication();
    CTempDir files;
    const std::string garbage = "\x01\x02 not a document of ours";
    const std::string ownDocx = test_support::MinimalWordPackage("Our own reader").toStdString();

    // Unknown content under a listed extension goes to the converter and yields its four words.
    // The extension matches regardless of case.
    EXPECT_EQ(WordsOf(Open(word, files.Write("story.wpd", garbage))), 4);
    EXPECT_EQ(WordsOf(Open(word, files.Write("STORY.SXW", garbage))), 4);
    // Content picks the reader: a docx called .wpd is read by ours.
    std::filesystem::remove(suite.FilePath("arguments"));
    // "Our own reader" is three words, not the converter's four, which shows that the built-in
    // reader took the file.
    EXPECT_EQ(WordsOf(Open(word, files.Write("renamed.wpd", ownDocx))), 3);
    // A damaged file of our formats, or one without extension, keeps our reader's reason.
    EXPECT_EQ(OpenError(word, files.Write("damaged.doc", garbage)),
              "The file's content is not a document format that Lexitally can read");
    EXPECT_EQ(OpenError(word, files.Write("wpd", garbage)),
              "The file's content is not a document format that Lexitally can read");
    EXPECT_TRUE(suite.Arguments().empty());
}

TEST(LibreOfficeConverterTest, UsersFileNamesNeverReachTheCommand) {
    ConvertingSuite suite;
    auto word = CreateWordApplication();
    CTempDir files;
    // Names with spaces, quotes, leading dashes and shell substitution are each opened in turn.
    for (const char* name : {"with space.wpd", "-rf it's \"quoted\".wpd", "--help.wpd", "$(touch pwned).wpd"}) {
        EXPECT_EQ(WordsOf(Open(word, files.Write(name, "\x01 words"))), 4) << name;
        const auto arguments = suite.Arguments();
        // The eight arguments are the profile setting, five fixed options, the output folder and
        // the input copy.
        ASSERT_EQ(arguments.size(), 8u) << name;
        // This is the folder around the output folder; the profile and the copied input must lie
        // in it too.
        const std::string privateFolder = arguments[6].substr(0, arguments[6].rfind('/'));
        EXPECT_EQ(arguments[0], "-env:UserInstallation=file://" + privateFolder + "/profile");
        EXPECT_EQ(std::vector(arguments.begin() + 1, arguments.end() - 2),
                  (std::vector<std::string>{"--headless", "--norestore", "--convert-to", "docx", "--outdir"}));
        // The input reaches the suite as a copy named document with its original extension, so the
        // file's own name never appears among the arguments.
        EXPECT_EQ(arguments[7], privateFolder + "/document.wpd");
        EXPECT_EQ(privateFolder.front(), '/');
        // The private folder has already been removed once Open returns.
        EXPECT_FALSE(std::filesystem::exists(privateFolder)) << "removed after the conversion";
    }
    // The $(...) in one of the names was never run by a shell.
    EXPECT_FALSE(std::filesystem::exists(files.Path("pwned")));
    std::ifstream mode(suite.FilePath("mode"));
    // The script recorded the mode of the private folder, and 700 lets only its owner enter it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mode), {}), "700\n");
}

// A relative tmp of "-t" must be passed on as an absolute path under the working folder, so the
// input argument does not start with a dash.
TEST(LibreOfficeConverterTest, ARelativeTemporaryFolderIsGivenAsAnAbsolutePath) {
    ConvertingSuite suite;
    const CLibreOfficeConverter converter(suite.ProgramPath());
    CTempDir work;
    std::filesystem::create_directory(work.Path("-t"));
    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    const char* previousTmp = std::getenv("tmp");
    const std::string savedTmp = previousTmp ? previousTmp : "";
    setenv("tmp", "-t", 1);
    // Converts the bytes "x" as a .wpd file; the fake suite records the arguments it receives.
    converter.ConvertToDocx("x", "wpd");
    // The tmp variable and the working folder are restored before the arguments are checked.
    previousTmp ? setenv("tmp", savedTmp.c_str(), 1) : unsetenv("tmp");
    std::filesystem::current_path(previousFolder);
    const auto arguments = suite.Arguments();
    ASSERT_EQ(arguments.size(), 8u);
    // The input copy must lie in a folder beginning with lexitally- inside the absolute -t folder.
    EXPECT_EQ(arguments[7].rfind(work.Path("-t") + "/lexitally-", 0), 0u) << arguments[7];
}

TEST(LibreOfficeConverterTest, FailuresOfTheConversionAreDocumentErrorsWithAReason) {
    struct Case {
        const char* action;
        const char* reason;
    } cases[] = {
        {"exit 3", "LibreOffice could not convert the document (exit status 3)."},
        {"echo 'Error: source file could not be loaded' >&2",
         "LibreOffice could not convert the document: source file could not be loaded."},
        {"kill -9 $$", "LibreOffice ended abnormally while converting the document."},
        {"sleep 30", "LibreOffice did not convert the document within 2 seconds."},
    };
    // Each case replaces the conversion with one shell action. The soffice "Error: " prefix is
    // dropped from the reason and a full stop is added, a process killed by a signal is reported
    // as ending abnormally, and a sleep past the limit is reported as a timeout.
    for (const auto& c : cases) {
        CFakeOfficeSuite suite(c.action);
        // The two-second limit keeps the sleeping case short, and the timeout reason names that
        // limit.
        const CLibreOfficeConverter converter(suite.ProgramPath(), std::chrono::seconds(2));
        EXPECT_EQ(DocumentErrorOf([&] { converter.ConvertToDocx("x", "wpd"); }), c.reason) << c.action;
    }
    // A program path that does not exist gives the system's error text in the reason.
    const CLibreOfficeConverter missing("/nonexistent/soffice");
    EXPECT_EQ(DocumentErrorOf([&] { missing.ConvertToDocx("x", "wpd"); }),
              "LibreOffice could not be started: No such file or directory.");
}

// Through Open, the same failures reach the caller as dispatch descriptions without their final
// full stop.
TEST(LibreOfficeConverterTest, FailuresReachTheCounterAsDispatchErrors) {
    struct Case {
        const char* action;
        const char* description;
    } cases[] = {
        {"exit 1", "LibreOffice could not convert the document (exit status 1)"},
        {"mkdir -p \"$out\" && echo damaged > \"$out/document.docx\"",
         "The file's content is not a document format that Lexitally can read"},
    };
    CTempDir files;
    for (const auto& c : cases) {
        // The second action writes a damaged document.docx, the name derived from the input copy,
        // and the built-in reader then rejects it with its own reason.
        CFakeOfficeSuite suite(c.action);
        EXPECT_EQ(OpenError(CreateWordApplication(), files.Write("a.wpd", "x")), c.description) << c.action;
    }
}

// The word counter takes the converter's formats through the file list, and only with it.
class LibreOfficeCountingTest : public ::testing::Test {
protected:
    // Starts counting with the PATH of the moment, as the program does, and adds the file.
    const CFileEntry* Add(const std::string& path) {
        // A fresh environment on each call reads PATH as it is at that moment, which decides
        // whether the suite is found.
        counting = std::make_unique<CCountingEnvironment>(test.ui, false);
        EXPECT_TRUE(counting->Start());
        // The registry and text counting are pointed at this environment before the path is added.
        test.countingRegistry = &counting->Registry();
        test.textCounting = &counting->TextCounting();
        test.AddPath(document, path);
        const auto& list = document.GetList();
        // Null when the file was not accepted into the list.
        return list.Size() == 0 ? nullptr : &list.At(0);
    }
    bool Offered(const char* extension) { return counting->Instances().IsWordExtension(extension); }

    CTestEnvironment test;
    CTempDir files;
    std::unique_ptr<CCountingEnvironment> counting;
    CLexitallyDoc document;
};

TEST_F(LibreOfficeCountingTest, ConvertedDocumentsAreCountedWhenTheSuiteIsThere) {
    ConvertingSuite suite;
    const CFileEntry* entry = Add(files.Write("letter.wpd", "\x01 WordPerfect"));
    // With the suite on PATH, its extensions become word-processor extensions, and the file counts
    // the converter's four words.
    EXPECT_TRUE(Offered("wpd"));
    EXPECT_TRUE(Offered("sxw"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mainCounts.words, 4u);
}

TEST_F(LibreOfficeCountingTest, WithoutTheSuiteTheirExtensionsAreNotAccepted) {
    // PATH holds only the files folder, so no suite is found. The file is not added, and the
    // message names its extension.
    CScopedPath path(files.Path());
    EXPECT_EQ(Add(files.Write("letter.wpd", "\x01 WordPerfect")), nullptr);
    EXPECT_FALSE(Offered("wpd"));
    ASSERT_FALSE(test.ui.messages.empty());
    EXPECT_NE(test.ui.messages.back().text.find("Lexitally cannot read .wpd files."), std::string::npos);
}

// With the real LibreOffice: formats that only it reads come out as the text they hold.
TEST(LibreOfficeConverterTest, RealLibreOfficeConvertsFormatsOnlyItReads) {
    if (FindProgramOnPath("soffice").empty() && FindProgramOnPath("libreoffice").empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // Both converted documents must yield these eight words.
    const QByteArray paragraph = "Words of the old office format, counted here.";
    // LibreOffice knows a StarOffice text by its manifest, an AbiWord one by its namespace.
    const QByteArray starOfficeText =
        test_support::ZipBuilder()
            .Add("mimetype", "application/vnd.sun.xml.writer", test_support::ZipBuilder::Method::Stored)
            .Add("content.xml", R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content)"
                                R"( xmlns:office="http://openoffice.org/2000/office")"
                                R"( xmlns:text="http://openoffice.org/2000/text" office:class="text">)"
                                "<office:body><text:p>" +
                                    paragraph + "</text:p></office:body></office:document-content>")
            .Add("META-INF/manifest.xml",
                 R"(<manifest:manifest xmlns:manifest="http://openoffice.org/2001/manifest">)"
                 R"(<manifest:file-entry manifest:media-type="application/vnd.sun.xml.writer" manifest:full-path="/"/>)"
                 R"(<manifest:file-entry manifest:media-type="text/xml" manifest:full-path="content.xml"/>)"
                 "</manifest:manifest>")
            .Build();
    const QByteArray abiWord =
        R"(<?xml version="1.0" encoding="UTF-8"?><abiword xmlns="http://www.abisource.com/awml.dtd">)"
        "<section><p>" +
        paragraph + "</p></section></abiword>";
    auto word = CreateWordApplication();
    // Four converters confirm that the real suite was found on PATH.
    ASSERT_EQ(word->FileConverters()->Count(), 4);
    CTempDir files;
    // The AbiWord text is gzipped, the form a .zabw file takes.
    EXPECT_EQ(WordsOf(Open(word, files.Write("old.zabw", Gzip(abiWord)))), 8);
    // The space and dash in the name make no difference, since only a copy of the file reaches the
    // suite.
    EXPECT_EQ(WordsOf(Open(word, files.Write("old -name.sxw", starOfficeText.toStdString()))), 8);
}

}  // namespace
