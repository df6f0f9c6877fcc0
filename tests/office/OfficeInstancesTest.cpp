/*
 * Checks how the office instances object parses version strings, builds the list of extensions the
 * word processor accepts, starts or restarts the automation servers, and decides when to quit the
 * word processor. Most tests run against the fake office environment, whose servers record
 * creations, visibility and quit calls. Unregistering a class from the automation server registry
 * stands for a missing application. The messages collected by the test UI show what the user would
 * be told.
 */
#include <gtest/gtest.h>

#include "core/Strings.h"
#include "office/AutomationServers.h"
#include "office/WordCounter.h"
#include "support/FakeOffice.h"

namespace {

using fake::Ref;

// Only a leading number followed by a dot yields a major version: "16.0.1" gives 16, while "15"
// without a dot, the empty string and "x.1" all give 0.
TEST(OfficeInstancesTest, MajorVersionIsTheNumberBeforeTheFirstDot) {
    struct Case {
        const char* text;
        int major;
    } cases[] = {{"8.0", 8}, {"14.0", 14}, {"16.0.1", 16}, {"15", 0}, {"", 0}, {"x.1", 0}};
    for (const auto& c : cases) EXPECT_EQ(COfficeInstances::MajorVersion(c.text), c.major) << c.text;
}

class WordExtensionListTest : public ::testing::Test {
protected:
    // Converters accumulate across calls on one environment while the version is overwritten.
    // Start runs after both are set, so each call returns a list rebuilt from the current fake
    // state.
    std::vector<std::string> Build(const char* version, std::vector<std::pair<QString, QString>> converters) {
        for (auto& [path, extensions] : converters)
            environment.servers.word->converters->items.push_back(
                std::make_shared<fake::FileConverter>(path, extensions));
        environment.servers.word->version = version;
        EXPECT_TRUE(environment.counting.Start());
        return environment.counting.Instances().WordExtensions();
    }

    fake::CFakeOfficeEnvironment environment{false};
};

TEST_F(WordExtensionListTest, VersionsTwelveAndFourteenAddTheXmlFormats) {
    using List = std::vector<std::string>;
    // Versions 12 and 14 insert docx and dotx after doc and dot, while 15 and 8 keep only doc, dot
    // and rtf, so the rule is per exact major version rather than a threshold.
    EXPECT_EQ(Build("14.0", {}), (List{"doc", "docx", "dot", "dotx", "rtf"}));
    EXPECT_EQ(Build("12.0", {}), (List{"doc", "docx", "dot", "dotx", "rtf"}));
    EXPECT_EQ(Build("15.0", {}), (List{"doc", "dot", "rtf"}));
    EXPECT_EQ(Build("8.0", {}), (List{"doc", "dot", "rtf"}));
}

TEST_F(WordExtensionListTest, ConvertersAddTheirExtensionsOnceWithoutThoseOfOtherCounters) {
    // Only extensions not already listed or claimed by other counters are added. That gives wpd
    // and odt; doc is already present and htm, html, TXT and pdf are dropped.
    const auto list = Build("15.0", {{"c:/wpft.cnv", "WPD Doc *"},
                                     {"", "ignored"},  // no path: not installed
                                     {"c:/html.cnv", "htm html TXT pdf odt"}});
    EXPECT_EQ(list, (std::vector<std::string>{"doc", "dot", "rtf", "wpd", "odt"}));
    // Lookup ignores case, so "WPD" matches the stored "wpd". Version 15 added no docx.
    EXPECT_TRUE(environment.counting.Instances().IsWordExtension("WPD"));
    EXPECT_FALSE(environment.counting.Instances().IsWordExtension("docx"));
    EXPECT_FALSE(environment.counting.Instances().IsWordExtension(""));
}

TEST_F(WordExtensionListTest, TwoSpacesInARowAcceptFilesWithoutExtension) {
    // The doubled space in "abc  def" yields an empty token, so a file without extension becomes
    // acceptable and, as the README below shows, is routed to the word counter.
    Build("14.0", {{"c:/x.cnv", "abc  def"}});
    EXPECT_TRUE(environment.counting.Instances().IsWordExtension(""));
    environment.files.Write("README", std::string(1, '\0'));
    auto entry = std::make_unique<CFileEntry>(environment.files.Path("README"));
    ASSERT_TRUE(environment.counting.Registry().SelectCounter(*entry));
    EXPECT_NE(dynamic_cast<CWordCounter*>(entry->GetCounter()), nullptr);
}

TEST(OfficeInstancesStartTest, MissingWordProcessorIsReportedThreeTimesAndFails) {
    CTestEnvironment test;
    CCountingEnvironment counting(test.ui, false, false);
    // Without the registration, creating the word processor fails. Start then reports an
    // informational message naming the application, followed by the error code and its
    // description.
    office::CAutomationServers::Instance().Unregister("Word.Application");

    EXPECT_FALSE(counting.Start());
    EXPECT_FALSE(counting.Instances().GetWordApplication());
    ASSERT_GE(test.ui.messages.size(), 3u);
    EXPECT_EQ(test.ui.messages[0].text, FormatString(IDS_APP_NOT_LOADED, std::string("Microsoft Word")));
    EXPECT_EQ(test.ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(test.ui.messages[1].text, "Word create exception, SCODE = 800401f3");
    EXPECT_EQ(test.ui.messages[2].text, "Class not registered");
}

TEST(OfficeInstancesStartTest, StartHidesTheWordProcessorAndReadsItsVersion) {
    fake::CFakeOfficeEnvironment environment;
    EXPECT_FALSE(environment.servers.word->visible);
    EXPECT_EQ(environment.counting.Instances().WordVersionText(), "14.0");
    EXPECT_EQ(environment.counting.Instances().WordMajorVersion(), 14);
}

TEST(OfficeInstancesStartTest, WordProcessorThatWentAwayIsRestartedSilentlyWithANewExtensionList) {
    fake::CFakeOfficeEnvironment environment;
    auto& instances = environment.counting.Instances();
    EXPECT_EQ(instances.GetWordApplication(), environment.servers.word);
    EXPECT_EQ(environment.servers.wordCreations, 1);

    // Marking the first fake gone and swapping in a new one makes GetWordApplication create
    // another instance (creation count 2). It also rebuilds the extension list from version 15, so
    // docx drops out, and no message is shown.
    environment.servers.word->gone = true;
    environment.servers.word = std::make_shared<fake::WordApplication>();
    environment.servers.word->version = "15.0";

    EXPECT_EQ(instances.GetWordApplication(), environment.servers.word);
    EXPECT_EQ(environment.servers.wordCreations, 2);
    EXPECT_FALSE(instances.IsWordExtension("docx"));
    EXPECT_TRUE(environment.test.ui.messages.empty());
}

TEST(OfficeInstancesStartTest, SpreadsheetAndPresentationStartOnlyWhenNeeded) {
    fake::CFakeOfficeEnvironment environment;
    auto& instances = environment.counting.Instances();
    // Start creates neither the spreadsheet nor the presentation server. The first Get creates one
    // and the second reuses it, so excelCreations stays at 1.
    EXPECT_EQ(environment.servers.excelCreations + environment.servers.powerPointCreations, 0);
    EXPECT_EQ(instances.GetExcelApplication(), environment.servers.excel);
    EXPECT_EQ(instances.GetExcelApplication(), environment.servers.excel);
    EXPECT_EQ(environment.servers.excelCreations, 1);

    office::CAutomationServers::Instance().Unregister("PowerPoint.Application");
    // A missing presentation server yields null and exactly one not-loaded message naming it.
    EXPECT_FALSE(instances.GetPowerPointApplication());
    ASSERT_EQ(environment.test.ui.messages.size(), 1u);
    EXPECT_EQ(environment.test.ui.messages[0].text,
              FormatString(IDS_APP_NOT_LOADED, std::string("Microsoft PowerPoint")));
}

TEST(OfficeInstancesQuitTest, OnlyAHiddenIdleWordProcessorIsQuit) {
    struct Case {
        bool visible, userControl, holdsDocument, quits;
    } cases[] = {
        {false, false, false, true},
        {true, false, false, false},
        {false, true, false, false},
        {false, false, true, false},
    };
    // Each case uses a fresh environment and changes one condition. Only the first case, hidden,
    // not under user control and holding no document, leads to exactly one Quit call with the
    // arguments compared below.
    for (const auto& c : cases) {
        fake::CFakeOfficeEnvironment environment;
        auto word = environment.servers.word;
        word->visible = c.visible;
        word->userControl = c.userControl;
        if (c.holdsDocument) word->documents->Add();
        environment.counting.Instances().QuitWordIfIdle();
        ASSERT_EQ(word->quitCalls.size(), c.quits ? 1u : 0u);
        if (c.quits) {
            EXPECT_EQ(word->quitCalls[0], std::make_tuple(std::optional<int16_t>(0), std::optional<int16_t>(1),
                                                          std::optional<bool>(false)));
        }
    }
}

}  // namespace
