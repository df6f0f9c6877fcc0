/*
 * Tests how CLexitallyDoc grows as paths are added through the test environment with only
 * CTextCounter registered. It covers the per-folder question and its Yes to All and No to All
 * answers, duplicates and names differing only in case, sorted insertion seen by observers, and
 * the messages for files and folders that cannot be counted. The UI double takes answers from
 * environment.ui.answers in order and records questions, messages and resets for the checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/TextCounter.h"
#include "document/LexitallyDoc.h"
#include "support/TestEnvironment.h"

namespace {

// A document over a registry holding the plain-text counter only.
class AddPathTest : public ::testing::Test {
protected:
    // With only the text counter registered, files such as .jpg have no counter and are reported
    // as unreadable by extension.
    AddPathTest() { environment.registry.Add(std::make_unique<CTextCounter>()); }

    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : document.GetList()) names.push_back(entry->GetFileName());
        return names;
    }

    CTestEnvironment environment;
    CTempDir dir;
    CLexitallyDoc document;
};

class CInsertRecorder : public IDocumentObserver {
public:
    // Records each index given to EntryInserted and counts Update calls, which the ordering test
    // expects to stay at zero.
    void EntryInserted(size_t index) override { inserted.push_back(index); }
    void Update(UpdateHint) override { ++updates; }
    std::vector<size_t> inserted;
    int updates = 0;
};

}  // namespace

TEST_F(AddPathTest, FolderQuestionIsAskedPerFolderUnlessAnsweredForAll) {
    dir.Write("top/a.txt", "a");
    dir.Write("top/sub/b.txt", "b b");
    // One Yes for "top" and one for "top/sub", since each folder asks on its own.
    environment.ui.answers = {FolderAnswer::Yes, FolderAnswer::Yes};
    environment.AddPath(document, dir.Path("top"));
    EXPECT_EQ(environment.ui.questions.size(), 2u);
    EXPECT_EQ(environment.ui.questions[0], "Add contents of the folder '" + dir.Path("top") + "'?");
    EXPECT_EQ(environment.ui.lastTitle, "Lexitally");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(document.GetTotals().words, 3u);

    CLexitallyDoc second;
    environment.ui.questions.clear();
    // Yes to All answers once for "top" and also covers "sub", so only one question is asked.
    environment.ui.answers = {FolderAnswer::YesToAll};
    environment.AddPath(second, dir.Path("top"));
    EXPECT_EQ(environment.ui.questions.size(), 1u);
    EXPECT_EQ(second.GetList().Size(), 2u);

    CLexitallyDoc third;
    environment.ui.questions.clear();
    environment.ui.answers = {FolderAnswer::NoToAll};
    // One operation: No to All still holds for the second folder.
    environment.AddPaths(third, {dir.Path("top"), dir.Path("top/sub")});
    EXPECT_EQ(environment.ui.questions.size(), 1u);
    EXPECT_TRUE(third.GetList().Empty());  // a new drop or paste asks again
    environment.AddPath(third, dir.Path("top/sub"));
    EXPECT_EQ(environment.ui.questions.size(), 2u);
}

TEST_F(AddPathTest, DuplicatesAreSkippedButNamesDifferingInCaseAreTwoFiles) {
    const std::string lower = dir.Write("a.txt", "x");
    // On a case-sensitive file system "A.txt" is a second file, while adding the same path twice
    // lists it once and shows no message.
    const std::string upper = dir.Write("A.txt", "y y");
    environment.AddPath(document, lower);
    environment.AddPath(document, lower);
    environment.AddPath(document, upper);
    EXPECT_EQ(document.GetList().Size(), 2u);
    EXPECT_TRUE(environment.ui.messages.empty());
    EXPECT_EQ(document.GetTotals().files, 2u);
}

TEST_F(AddPathTest, ListStaysInCaseInsensitivePathOrderAndObserversSeeEachInsert) {
    CInsertRecorder recorder;
    document.AddObserver(&recorder);
    for (const char* name : {"b.txt", "A.txt", "a.txt", "C.txt"}) environment.AddPath(document, dir.Write(name, "w"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A.txt", "a.txt", "b.txt", "C.txt"}));
    // b.txt goes in at 0, A.txt before it at 0, a.txt after A.txt at 1, and C.txt at the end at 3.
    EXPECT_EQ(recorder.inserted, (std::vector<size_t>{0, 0, 1, 3}));
    EXPECT_EQ(recorder.updates, 0);
}

TEST_F(AddPathTest, UnsupportedAndBrokenFilesAreReportedAndTheWalkGoesOn) {
    dir.Write("mixed/good.txt", "fine words");
    dir.Write("mixed/picture.jpg", std::string("\xFF\xD8\xFF\0", 4));
    dir.Write("mixed/strange name 'q' \"x\"\n.txt", "quoted");
    dir.Write("mixed/bad-\xff\xfe.txt", "bytes");
    dir.Write("mixed/empty.txt", "");
    // A link to a file that does not exist gives a read failure whose text ends with the system's
    // reason.
    std::filesystem::create_symlink(dir.Path("mixed/vanished.txt"), dir.Path("mixed/dangling.txt"));
    mkfifo(dir.Path("mixed/pipe.txt").c_str(), 0600);
    environment.ui.answers = {FolderAnswer::YesToAll};
    environment.AddPath(document, dir.Path("mixed"));

    // good.txt, the strange name, the name with invalid bytes and empty.txt are all listed; only
    // the three refused entries are left out.
    EXPECT_EQ(ListedNames().size(), 4u);
    std::vector<std::string> texts;
    for (const auto& message : environment.ui.messages) texts.push_back(message.text);
    ASSERT_EQ(texts.size(), 3u);
    // Messages come in walk order by name: dangling, picture, then pipe.
    EXPECT_EQ(texts[0].rfind("The file 'dangling.txt' will be ignored.\nThe file could not be read: ", 0), 0u);
    EXPECT_EQ(texts[1], "The file 'picture.jpg' will be ignored.\nLexitally cannot read .jpg files.");
    EXPECT_EQ(texts[2], "The file 'pipe.txt' will be ignored.\nThe file is not a regular file.");
    EXPECT_EQ(document.GetFailureCount(), 3u);
    EXPECT_TRUE(environment.ui.messages[1].topmost);
}

TEST_F(AddPathTest, SymbolicLinkLoopsAreWalkedOnce) {
    dir.Write("root/a.txt", "a");
    std::filesystem::create_directory_symlink(dir.Path("root"), dir.Path("root/again"));
    std::filesystem::create_directory_symlink(dir.Path("root"), dir.Path("root/once-more"));
    environment.ui.answers = {FolderAnswer::YesToAll};
    environment.AddPath(document, dir.Path("root"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.txt"}));
}

TEST_F(AddPathTest, UnreadableFolderIsReportedAndSkipped) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    dir.Write("locked/a.txt", "a");
    dir.Write("open.txt", "b");
    // Mode 0 makes the folder unreadable; it is restored before the ASSERT below, so an early
    // return cannot leave it that way.
    chmod(dir.Path("locked").c_str(), 0);
    environment.ui.answers = {FolderAnswer::YesToAll};
    environment.AddPath(document, dir.Path());
    chmod(dir.Path("locked").c_str(), 0755);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"open.txt"}));
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_NE(environment.ui.messages[0].text.find("could not be read"), std::string::npos);
}

TEST_F(AddPathTest, MissingPathAddsNothingSilently) {
    environment.AddPath(document, dir.Path("nothing-here.txt"));
    EXPECT_TRUE(document.GetList().Empty());
    EXPECT_TRUE(environment.ui.messages.empty());
    // A missing path adds nothing and shows nothing, but the UI is still reset once.
    EXPECT_EQ(environment.ui.resets, 1);
}
