/*
 * Tests CCountJob running over a CCountingPool of workers. Results, messages, folder questions and
 * text handed to a collector must come out in walk order and match a one-worker run, even when
 * workers finish out of order. CUnevenCounter, the only registered prototype, makes a file slow,
 * refused, stop-requesting, message-showing or throwing by words in its name, and CSharedServices
 * gives each worker the environment's registry and text counting. Count builds a pool and a job
 * for the test folder and returns how many files were not counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/TextCounter.h"
#include "document/CountJob.h"
#include "document/CountingPool.h"
#include "document/LexitallyDoc.h"
#include "document/TextCollector.h"
#include "support/TestEnvironment.h"

namespace {

// Plain text whose files take longer the earlier they come in the walk ("slow" in the
// name: 30 ms), so that with several workers later files finish first; a file whose name
// holds "bad" is refused with a message, and "stop" asks the count to stop.
class CUnevenCounter : public CTextCounter {
public:
    explicit CUnevenCounter(CStopToken* stop = nullptr) : m_stop(stop) {}
    CUnevenCounter(CFileEntry* entry, CStopToken* stop) : CTextCounter(entry), m_stop(stop) {}
    // Passes m_stop on, so the counter attached to each entry can request a stop.
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CUnevenCounter>(entry, m_stop); }

protected:
    // Sleeping comes before the stop request and the checks, so a "slow-bad" file is both late and
    // refused. Reject ends the file's count, since refused files add no words to the totals.
    void CountFile() override {
        const std::string& name = m_entry->GetFileName();
        if (name.find("slow") != std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (name.find("stop") != std::string::npos && m_stop) m_stop->RequestStop();
        ActivityTick();
        if (name.find("bad") != std::string::npos) Reject("bad file");
        if (name.find("note") != std::string::npos)
            Context().Ui().ShowMessage("not about a file", MessageIcon::Information, false);
        // Each exception kind maps to a different reason text, checked in
        // FileMessagesAreProblemsWithPlainReasons.
        if (name.find("object") != std::string::npos) throw COleException(scode::kServerUnavailable);
        if (name.find("internal") != std::string::npos) throw COleException(scode::kMemberNotFound);
        if (name.find("reason") != std::string::npos)
            throw CDispatchException(scode::kDispatchException, "Lexitally", "The document is damaged (x)");
        if (name.find("code") != std::string::npos) throw CDispatchException(scode::kDispatchException, "", "");
        CTextCounter::CountFile();
    }

private:
    CStopToken* m_stop;
};

// Services of one worker over the test's prototypes and text counting.
class CSharedServices : public ICountingServices {
public:
    explicit CSharedServices(CTestEnvironment& environment) : m_environment(environment) {}
    const CCounterRegistry& Registry() const override { return m_environment.Registry(); }
    ITextCountService& TextCounting() override { return m_environment.TextCounting(); }

private:
    // Only a reference: the environment must outlive every worker's services.
    CTestEnvironment& m_environment;
};

class CountJobTest : public ::testing::Test {
protected:
    CountJobTest() { environment.registry.Add(std::make_unique<CUnevenCounter>(&environment.stopToken)); }

    // Counts the folder with a pool of workers; returns the files not counted.
    size_t Count(unsigned workers, CLexitallyDoc& document) {
        // The factory gets each worker's IUserInterface but ignores it and shares the environment.
        CCountingPool pool(workers, [this](IUserInterface&) { return std::make_unique<CSharedServices>(environment); });
        CCountJob job(pool, environment.ui, document, CountingSettings::Current(), environment.stopToken);
        job.AddPaths({dir.Path("folder")});
        // Read once AddPaths has returned, when the job is done with the folder.
        return job.NotCounted();
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : environment.ui.messages) texts.push_back(message.text);
        return texts;
    }

    CTestEnvironment environment;
    CTempDir dir;
};

// Records the text each file's count hands over, in the order the job hands the files back.
class CRecordingCollector : public ITextCollector {
public:
    std::unique_ptr<ITextSink> MakeSink() override { return std::make_unique<CSink>(); }
    void FileCollected(const std::string& path, std::unique_ptr<ITextSink> sink) override {
        // The cast holds because every sink handed back was made by MakeSink.
        files.emplace_back(CFileEntry(path).GetFileName(), static_cast<CSink&>(*sink).text.toStdString());
    }

    std::vector<std::pair<std::string, std::string>> files;

private:
    struct CSink : ITextSink {
        void AddText(QStringView piece) override { text += piece; }
        // The '|' marks where one story ended, as in "one two|".
        void EndStory() override { text += u'|'; }
        QString text;
    };
};

}  // namespace

TEST_F(CountJobTest, TheTextCollectorGetsEachCountedFileInWalkOrder) {
    dir.Write("folder/a-slow.txt", "one two");
    dir.Write("folder/b-bad.txt", "x");
    dir.Write("folder/c.txt", "three");
    CRecordingCollector collector;
    CLexitallyDoc document;
    CCountingPool pool(3, [this](IUserInterface&) { return std::make_unique<CSharedServices>(environment); });
    CCountJob job(pool, environment.ui, document, CountingSettings::Current(), environment.stopToken);
    job.SetTextCollector(&collector);
    job.TakeGivenFolders();
    job.AddPaths({dir.Path("folder")});
    // a-slow.txt finishes last with three workers yet comes first; b-bad.txt is refused and hands
    // over no text.
    const std::vector<std::pair<std::string, std::string>> expected = {{"a-slow.txt", "one two|"}, {"c.txt", "three|"}};
    EXPECT_EQ(collector.files, expected);
}

TEST_F(CountJobTest, SeveralWorkersGiveTheListMessagesAndTotalsOfOneWorker) {
    dir.Write("folder/a-slow.txt", "one two three");
    dir.Write("folder/b-bad.txt", "x");
    dir.Write("folder/c.txt", "four five");
    dir.Write("folder/sub/d-slow-bad.txt", "y");
    dir.Write("folder/sub/e.txt", "six");
    environment.ui.answers = {FolderAnswer::YesToAll};

    CLexitallyDoc serial;
    EXPECT_EQ(Count(1, serial), 0u);
    const auto serialMessages = MessageTexts();
    environment.ui.messages.clear();
    // The answers are queued again because the first run used them up.
    environment.ui.answers = {FolderAnswer::YesToAll};
    CLexitallyDoc parallel;
    EXPECT_EQ(Count(4, parallel), 0u);

    EXPECT_TRUE(parallel.GetList().Equals(serial.GetList()));
    // 3 + 2 + 1 words from a-slow, c and e; the two bad files are the failures.
    EXPECT_EQ(parallel.GetTotals().words, 6u);
    EXPECT_EQ(parallel.GetFailureCount(), 2u);
    // In walk order, although the later file was counted first.
    EXPECT_EQ(MessageTexts(), serialMessages);
    ASSERT_EQ(serialMessages.size(), 2u);
    EXPECT_EQ(serialMessages[0], FileIgnoredPrefix("b-bad.txt") + "bad file");
    EXPECT_EQ(serialMessages[1], FileIgnoredPrefix("d-slow-bad.txt") + "bad file");
}

TEST_F(CountJobTest, FolderQuestionComesAfterTheMessagesOfTheFilesBeforeIt) {
    dir.Write("folder/a-slow-bad.txt", "x");
    dir.Write("folder/b/c.txt", "y");
    environment.ui.answers = {FolderAnswer::Yes, FolderAnswer::Yes};
    CLexitallyDoc document;
    Count(3, document);
    ASSERT_EQ(environment.ui.questions.size(), 2u);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    // The first question, for the folder itself, comes before any message; the one for "b" waits
    // until the slow refused file before it has reported.
    EXPECT_EQ(environment.ui.messageCountAtQuestion, (std::vector<size_t>{0, 1}));
}

TEST_F(CountJobTest, StopKeepsTheFilesCountedAndSaysHowManyWereNot) {
    dir.Write("folder/a.txt", "one");
    dir.Write("folder/b-stop.txt", "two");
    // Twenty more files named c100 to c119 sort after b-stop.txt, so files are left when the stop
    // comes.
    for (int index = 0; index < 20; ++index) dir.Write("folder/c" + std::to_string(100 + index) + ".txt", "more");
    environment.ui.answers = {FolderAnswer::YesToAll};
    CLexitallyDoc document;
    const size_t notCounted = Count(1, document);

    // The file that asked for the stop ends with it, like every file not yet counted.
    ASSERT_EQ(document.GetList().Size(), 1u);
    EXPECT_EQ(document.GetList().At(0).GetFileName(), "a.txt");
    EXPECT_GE(notCounted, 1u);
    // Between b-stop.txt alone and it plus all twenty c files, depending on how far the walk got
    // before stopping.
    EXPECT_LE(notCounted, 21u);
    EXPECT_TRUE(environment.ui.messages.empty());  // a stop is not a failure
    EXPECT_EQ(document.GetFailureCount(), 0u);
}

// The messages about a file are problems with their path and the reason alone; the reasons
// of failed automation calls are plain words, and a message about no file stays a message.
TEST_F(CountJobTest, FileMessagesAreProblemsWithPlainReasons) {
    for (const char* name : {"a-object.txt", "b-internal.txt", "c-reason.txt", "d-code.txt", "e-note.txt"})
        dir.Write(std::string("folder/") + name, "words");
    // One Yes, for the one folder.
    environment.ui.answers = {FolderAnswer::Yes};
    CLexitallyDoc document;
    Count(2, document);

    const struct {
        const char* name;
        const char* reason;
    } expected[] = {
        {"a-object.txt", "The document holds an embedded object of a kind that Lexitally cannot read."},
        {"b-internal.txt", "The document could not be read (internal error 80020003)."},
        {"c-reason.txt", "The document is damaged (x)."},
        {"d-code.txt", "The document could not be read (internal error 80020009)."},
    };
    // Four problems; e-note.txt raises a plain message instead and is the one file listed.
    ASSERT_EQ(environment.ui.problems.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CountProblem& problem = environment.ui.problems[i];
        EXPECT_EQ(problem.path, dir.Path("folder/") + expected[i].name);
        EXPECT_EQ(problem.reason, expected[i].reason);
        // The message text is the file-ignored prefix followed by the same reason, ended with a
        // full stop even where the exception's description had none.
        EXPECT_EQ(problem.message.text, FileIgnoredPrefix(expected[i].name) + expected[i].reason);
        EXPECT_TRUE(problem.leftOut);
        EXPECT_FALSE(problem.isFolder);
    }
    EXPECT_EQ(MessageTexts().back(), "not about a file");
    EXPECT_EQ(document.GetList().Size(), 1u);
}
