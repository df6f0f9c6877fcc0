/*
 * Checks the document's file list and its totals, the clipboard text built from that list, how
 * rates are stored, and locale-aware number formatting. Each FileListTest case gets a fresh
 * CTestEnvironment, a temporary folder and an empty CLexitallyDoc. Add writes a file into the
 * folder, lists it through the environment and returns its entry, so a test can change files on
 * disk and recount them. The number locale is process-wide state: the fixture fixes it to English
 * (United States) while a test runs, and the tests that change it set it back afterwards.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/TextCounter.h"
#include "document/FileListText.h"
#include "document/LexitallyDoc.h"
#include "document/Rates.h"
#include "support/CNumericLocale.h"
#include "support/TestEnvironment.h"

namespace {

class FileListTest : public ::testing::Test {
protected:
    // Registers a CTextCounter in the environment's registry before any test adds a file. The
    // en-US locale gives the expected strings their comma grouping.
    FileListTest() {
        environment.registry.Add(std::make_unique<CTextCounter>());
        SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~FileListTest() override { SetNumberLocale(QLocale::system()); }

    // Returns the entry listed under the written path. Find's result is dereferenced unchecked, so
    // AddPath must have listed the file.
    CFileEntry& Add(const std::string& name, const std::string& text) {
        const std::string path = dir.Write(name, text);
        environment.AddPath(document, path);
        return *document.GetList().Find(path);
    }

    // Members are built in this order and destroyed in reverse, so the document goes first and the
    // environment last.
    CTestEnvironment environment;
    CTempDir dir;
    CLexitallyDoc document;
};

}  // namespace

TEST_F(FileListTest, TotalsSumEachFilesRoundedLinesAndFollowTheOptionsAtOnce) {
    Add("a.txt", "x");
    Add("b.txt", "y");
    EXPECT_EQ(document.GetTotals().standardLines, 2u);  // not the lines of two characters
    EXPECT_EQ(document.GetTotals().characters, 2u);

    Add("c.txt", "two words");
    // 10 matches 1 + 1 + 8, the characters of "x", "y" and "two words" without its space. The 11
    // expected after the option change matches counting that space too, and SettingsChanged alone
    // brings the totals up to date.
    EXPECT_EQ(document.GetTotals().characters, 10u);
    OverrideCountingCache(true, 55);
    document.SettingsChanged();
    EXPECT_EQ(document.GetTotals().characters, 11u);
}

TEST_F(FileListTest, RecountRedrawsOnlyWhenCountsChanged) {
    CFileEntry& entry = Add("a.txt", "one");
    // Counts Update calls, so the test sees how often the document asks its views to redraw;
    // inserted entries are ignored.
    struct Counter : IDocumentObserver {
        void EntryInserted(size_t) override {}
        void Update(UpdateHint) override { ++updates; }
        int updates = 0;
    } counter;
    document.AddObserver(&counter);
    // The file is unchanged, so this recount must not notify observers. After the file is
    // rewritten with two words, exactly one update follows and the totals take up the new count.
    environment.Recount(document, {&entry});
    EXPECT_EQ(counter.updates, 0);
    dir.Write("a.txt", "one two");
    environment.Recount(document, {&entry});
    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(document.GetTotals().words, 2u);

    // Deleting the file makes the next recount fail. The failure is expected as one message in the
    // environment's UI, not as an exception or a removed entry.
    std::filesystem::remove(entry.GetPath());
    environment.Recount(document, {&entry});  // reported; the entry stays with its counts
    EXPECT_EQ(document.GetList().Size(), 1u);
    EXPECT_EQ(entry.GetWords(), 2u);
    EXPECT_EQ(environment.ui.messages.size(), 1u);
}

TEST_F(FileListTest, RemoveEntriesIgnoresEntriesNoLongerListed) {
    CFileEntry& a = Add("a.txt", "a");
    CFileEntry& b = Add("b.txt", "b b");
    document.RemoveEntries({&a});
    // After a is removed only b's "b b" is left, so the word total is 2. Removing b then empties
    // the list and brings the file total to 0.
    EXPECT_EQ(document.GetTotals().words, 2u);
    document.RemoveEntries({&b});
    EXPECT_TRUE(document.GetList().Empty());
    EXPECT_EQ(document.GetTotals().files, 0u);
}

TEST_F(FileListTest, UndoListsTheLastRemovalAgainWithItsCounts) {
    CFileEntry& a = Add("a.txt", "a");
    CFileEntry& b = Add("b.txt", "b b");
    Add("c.txt", "c c c");
    EXPECT_FALSE(document.CanUndoRemoval());

    document.RemoveEntries({&a});
    document.RemoveEntries({&b});  // replaces what can be undone
    document.RemoveEntries({});    // removes nothing: b stays undoable
    // The total was 1 + 2 + 3 = 6 words; with a and b gone, only c's 3 remain.
    EXPECT_EQ(document.GetTotals().words, 3u);
    ASSERT_TRUE(document.CanUndoRemoval());
    // Undo returns the entries it listed again, here only b. a's removal was replaced by b's and
    // cannot come back.
    EXPECT_EQ(document.UndoRemoval(), std::vector<CFileEntry*>{&b});
    EXPECT_FALSE(document.CanUndoRemoval()) << "one step only";
    EXPECT_EQ(document.GetList().Size(), 2u);
    EXPECT_EQ(document.GetList().At(0).GetPath(), b.GetPath()) << "back in path order";
    EXPECT_EQ(b.GetWords(), 2u);
    // b's 2 words plus c's 3, over two files.
    EXPECT_EQ(document.GetTotals().words, 5u);
    EXPECT_EQ(document.GetTotals().files, 2u);

    document.ClearList();
    EXPECT_EQ(document.GetTotals().files, 0u);
    document.ClearList();                      // an empty list: Remove All of the files stays undoable
    CFileEntry& newC = Add("c.txt", "now c");  // added again: the newer entry stays
    // The Remove All being undone held b and the old c. c's path is listed again by newC, so only
    // b comes back, and the total is b's 2 words plus newC's 2.
    EXPECT_EQ(document.UndoRemoval().size(), 1u);
    ASSERT_EQ(document.GetList().Size(), 2u);
    EXPECT_EQ(document.GetList().Find(newC.GetPath()), &newC);
    EXPECT_EQ(document.GetTotals().words, 4u);
}

TEST_F(FileListTest, ListsCompareByPathAndCounts) {
    CLexitallyDoc other;
    // The two documents list the same files in opposite orders, and Equals still holds.
    for (const char* name : {"b.txt", "a.txt"}) {
        const std::string path = dir.Write(name, "words here");
        environment.AddPath(document, path);
    }
    // dir.Path only names the files the first loop wrote; nothing is written here.
    for (const char* name : {"a.txt", "b.txt"}) environment.AddPath(other, dir.Path(name));
    EXPECT_TRUE(document.GetList().Equals(other.GetList()));
    other.GetList().Find(dir.Path("a.txt"))->mainCounts.characters += 5;  // without spaces: not compared
    EXPECT_TRUE(document.GetList().Equals(other.GetList()));
    // One extra entry in other makes the lists unequal.
    environment.AddPath(other, dir.Write("c.txt", "more"));
    EXPECT_FALSE(document.GetList().Equals(other.GetList()));
}

TEST_F(FileListTest, ClipboardTextFollowsTheLayout) {
    CFileEntry& a = Add("a.txt", "w");
    CFileEntry& b = Add("sub/b.doc.txt", "w");
    a.mainCounts.Set(1234, 5678, 5678, 0, 0, 0);
    b.mainCounts.Set(10, 50, 50, 0, 0, 0);
    document.RecalculateTotals();
    // Each row is words, characters, lines and the file name without its folder, separated by
    // tabs. Rows and totals end in CRLF, and the text starts with an empty line.
    EXPECT_EQ(BuildFileListText(document),
              "\r\n1,234\t5,678\t103\ta.txt\r\n10\t50\t1\tb.doc.txt\r\nTotal Words 1,244\r\nTotal Characters "
              "5,728\r\nTotal Lines 104\r\nTotal Files 2\r\n");

    // Only the digit grouping follows the locale; labels and layout stay the same.
    SetNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BuildFileListText(document),
              "\r\n1.234\t5.678\t103\ta.txt\r\n10\t50\t1\tb.doc.txt\r\nTotal Words 1.244\r\nTotal Characters "
              "5.728\r\nTotal Lines 104\r\nTotal Files 2\r\n");

    // With the three count columns switched off, only the names and the file total remain.
    for (const char* name : {settings::kClipboardWords, settings::kClipboardCharacters, settings::kClipboardLines})
        environment.settings.WriteProfileInt("", name, 0);
    EXPECT_EQ(BuildFileListText(document), "\r\na.txt\r\nb.doc.txt\r\nTotal Files 2\r\n");

    CLexitallyDoc empty;
    // Clearing the settings brings the columns back, and an empty document still lists every
    // total, at 0.
    environment.settings.Clear();
    EXPECT_EQ(BuildFileListText(empty),
              "\r\nTotal Words 0\r\nTotal Characters 0\r\nTotal Lines 0\r\nTotal Files 0\r\n");
}

TEST(RatesTest, StoredAsFourDecimalsAndReadInTheCLocale) {
    CTestEnvironment environment;
    Rates rates;
    LoadRates(rates);
    EXPECT_EQ(rates.wordRate, 0.0);
    rates.wordRate = 12.3456;
    rates.lineRate = 1.5;
    SaveRates(rates);
    // Rates are written with four decimals, and a rate never set is written as 0.0000.
    EXPECT_EQ(environment.settings.GetProfileString("", settings::kWordRate, ""), "12.3456");
    EXPECT_EQ(environment.settings.GetProfileString("", settings::kCharactersRate, ""), "0.0000");
    // A stored comma is not read as a decimal point: "3,75" reads as 3, and text that is no number
    // reads as 0.
    environment.settings.WriteProfileString("", settings::kCharactersRate, "3,75");
    environment.settings.WriteProfileString("", settings::kLinesRate, "abc");
    LoadRates(rates);
    EXPECT_EQ(rates.characterRate, 3.0);
    EXPECT_EQ(rates.lineRate, 0.0);
    // The expected costs match 1234 × 10 / 1000 for words and 56 × 1.5 for lines.
    EXPECT_DOUBLE_EQ(CostOf(1234, 10, RateUnit::Words), 12.34);
    EXPECT_DOUBLE_EQ(CostOf(56, 1.5, RateUnit::Lines), 84.0);
}

TEST(NumberFormatTest, CountsMoneyAndRatesInEnglishGermanAndFrenchLocales) {
    struct Case {
        QLocale locale;
        const char16_t* count;    // 1234567
        const char16_t* grouped;  // money 1234.5
        const char16_t* plain;    // money 1234.5 without grouping
        const char16_t* rate;     // 1.4567
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"1,234,567", u"1,234.50", u"1234.50", u"1.4567"},
        {QLocale(QLocale::German, QLocale::Germany), u"1.234.567", u"1.234,50", u"1234,50", u"1,4567"},
        {QLocale(QLocale::French, QLocale::France), u"1\u202F234\u202F567", u"1\u202F234,50", u"1234,50", u"1,4567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        SetNumberLocale(c.locale);
        EXPECT_EQ(FormatCount(1234567), QString::fromUtf16(c.count));
        EXPECT_EQ(FormatMoney(1234.5, true), QString::fromUtf16(c.grouped));
        EXPECT_EQ(FormatMoney(1234.5, false), QString::fromUtf16(c.plain));
        // FormatDecimal(value, 2, 4) keeps at least two and at most four decimals, rounding beyond
        // four.
        EXPECT_EQ(FormatDecimal(1.4567, 2, 4), QString::fromUtf16(c.rate));
    }
    SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatCount(0), "0");
    EXPECT_EQ(FormatMoney(0.125, false), "0.13");  // halfway rounds away from zero
    EXPECT_EQ(FormatMoney(-2.5, true), "-2.50");
    EXPECT_EQ(FormatDecimal(0.5, 2, 4), "0.50");
    EXPECT_EQ(FormatDecimal(12.34567, 2, 4), "12.3457");
    // With a minimum of 0, a whole number gets no decimals and no grouping.
    EXPECT_EQ(FormatDecimal(1234, 0, 4), "1234");
    // FormatCLocale pads to the given decimals and uses a point whatever the number locale.
    EXPECT_EQ(FormatCLocale(-2, 4), "-2.0000");
    SetNumberLocale(QLocale::system());
}

// The desktop takes LC_NUMERIC from the user's environment; money and stored rates must not
// follow it (a German one made 5,803 lines at 0.50 cost 2.901,00 and stored rates with a comma).
TEST(NumberFormatTest, MoneyAndStoredRatesIgnoreTheCLibraryLocale) {
    // The C library's numeric locale is set to German through numeric; if Active reports that no
    // German locale is available, the test is skipped.
    const CNumericLocale numeric = CNumericLocale::German();
    if (!numeric.Active()) GTEST_SKIP() << "no German locale in the C library";
    CTestEnvironment environment;
    SetNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    // 5803 lines at 0.5 cost 2901.5, grouped and written with a comma under the German number
    // locale.
    EXPECT_EQ(FormatMoney(CostOf(5803, 0.5, RateUnit::Lines), true), "2.901,50");
    EXPECT_EQ(FormatMoney(0.125, false), "0,13");
    EXPECT_EQ(FormatDecimal(1.4567, 2, 4), "1,4567");
    SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatMoney(2901.5, true), "2,901.50");
    EXPECT_EQ(FormatMoney(2901.5, false), "2901.50");

    // Saved while the C locale is German, the rate must still be written with a point and read
    // back whole.
    Rates rates;
    rates.lineRate = 1.4567;
    SaveRates(rates);
    EXPECT_EQ(environment.settings.GetProfileString("", settings::kLinesRate, ""), "1.4567");
    rates.lineRate = 0;
    LoadRates(rates);
    EXPECT_DOUBLE_EQ(rates.lineRate, 1.4567);
    SetNumberLocale(QLocale::system());
}
