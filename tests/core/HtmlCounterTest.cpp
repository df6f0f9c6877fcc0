#include <gtest/gtest.h>

#include <filesystem>

#include "core/HtmlCounter.h"
#include "text/HtmlText.h"
#include "support/TestEnvironment.h"

TEST(HtmlCounterTest, VisibleTextOfLowerCasedMarkup) {
    struct Case {
        const char* markup;
        const char* visible;
    } cases[] = {
        {"<p>one</p><p>two</p>", "onetwo"},  // tags without a line break join words
        {"a<br>b<br/>c<br >d<bold>e", "a\r\nb\r\nc\r\nde"},
        {"x&nbsp;y", "x y"},
        {"caf&eacute;s &amp; &#8217;s &hellip; &#x2019;", "cafzs z zs z z"},
        {"a&broken entity; b", "aentity b"},  // no ';' within seven bytes: dropped with those bytes
        {"a  \t b\r\n  c", "a b\r\n c"},
        {"a > b ; c", "a b c"},
        {"<script>var s='<!--';</script>kept<!-- gone -->", "kept"},
        {"<style>p{}</style>x<?php echo 1 ?>y<% asp %>z", "xyz"},
        {"text<!-- never closed", "text"},
        {"<!-<!---->-x-->y", "y"},  // a removal that joins a new opener before it
        {"short", "short"},         // nothing lost at the end of a text without mark-up
    };
    for (const auto& c : cases) EXPECT_EQ(CHtmlText().VisibleText(c.markup), QByteArray(c.visible)) << c.markup;
}

TEST(HtmlCounterTest, CountsUpperCaseMarkupAsLowerCase) {
    CTestEnvironment environment;
    CTempDir dir;
    CFileEntry entry(dir.Write("page.HTM", "<HTML><BODY>Hello <B>World</B><SCRIPT>x</SCRIPT></BODY></HTML>"));
    CHtmlCounter prototype;
    ASSERT_TRUE(prototype.Accepts(entry));
    prototype.CreateForEntry(entry)->Count(environment.Context());
    EXPECT_EQ(entry.mainCounts.words, 2u);
    EXPECT_EQ(entry.mainCounts.charactersWithSpaces, 11u);
}

// Pages that made the filter quadratic (a copy of the rest of the page at every <br> and
// entity, removals from the middle of the buffer) give the same text as a short page would.
TEST(HtmlCounterTest, LongRunsOfBreaksEntitiesAndBlocksKeepTheirMeaning) {
    const int kRepeats = 200000;
    EXPECT_EQ(CHtmlText().VisibleText(QByteArray("a<br>").repeated(kRepeats)), QByteArray("a\r\n").repeated(kRepeats));
    EXPECT_EQ(CHtmlText().VisibleText(QByteArray("&amp;").repeated(kRepeats)), QByteArray(kRepeats, 'z'));
    EXPECT_EQ(CHtmlText().VisibleText(QByteArray("x<!--c-->").repeated(kRepeats)), QByteArray(kRepeats, 'x'));
    EXPECT_EQ(CHtmlText().VisibleText("<scr<script>-</script>ipt>-</script>y"), "y");  // a join opens a block
}

TEST(HtmlCounterTest, APageOverTheSizeLimitIsLeftOutAsTooLarge) {
    CTestEnvironment environment;
    CTempDir dir;
    const std::string path = dir.Write("big.html", "<p>");
    std::filesystem::resize_file(path, CHtmlCounter::kMaxPageSize + 1);  // sparse: costs no disk
    CFileEntry entry(path);
    CHtmlCounter prototype;
    EXPECT_THROW(prototype.CreateForEntry(entry)->Count(environment.Context()), std::exception);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The file 'big.html' will be ignored.\nThe file is too large to be counted (its size exceeds 128 MB).");
}
