#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string_view>

#include "core/HtmlCounter.h"
#include "text/HtmlText.h"
#include "text/TextStatistics.h"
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

TEST(HtmlCounterTest, StoryKeepsTheCaseAndEndsParagraphsAtBlockTags) {
    using Ends = CHtmlText::SourceLineEnds;
    struct Case {
        const char* markup;
        Ends lineEnds;
        const char* story;
    } cases[] = {
        {"<P>One. two</P>\n<p>Three</p>", Ends::Blank, "One. two\nThree"},
        {"<TD>A</TD> <td>B</td>", Ends::Blank, "A\nB"},
        {"<li>One</li><li>Two</li>", Ends::Blank, "OneTwo"},  // touching text is one word in the count
        {"a<BR>b<br/>c<br />d", Ends::Blank, "a\r\nb\r\ncd"},
        {"Line one\nline two\n<PRE>keep\nthis</PRE>\nand\r\nthat", Ends::Blank,
         "Line one line two\nkeep\nthis\nand  that"},
        {"<entry>Save</entry>\n<entry>Cancel</entry>", Ends::ParagraphEnd, "Save\nCancel"},
        {"<entry>Save</entry>\n<entry>Cancel</entry>", Ends::Blank, "Save Cancel"},
        {"<SCRIPT>var s;</SCRIPT><Style>p{}</Style>Caf&Eacute;s &AMP; x&NBSP;y<!-- gone -->", Ends::Blank,
         "Cafzs z x y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHtmlText().VisibleStory(c.markup, c.lineEnds), QByteArray(c.story)) << c.markup;
}

// The story differs from the counted text only in case and white space, so it has its words,
// whatever the page.
TEST(HtmlCounterTest, StoryHasTheWordsOfTheCountedText) {
    using namespace std::string_view_literals;
    // Zero bytes and a byte-order mark make some pages UTF-16 to the decoder.
    const std::string_view pieces[] = {"<p>",        "</P>",       "<br>",     "<BR/>",    "<div class=x>",
                                       "</div>",     "<b>",        "</b>",     "<pre>",    "</PRE>",
                                       "<td>",       "Word",       "word.",    "Two",      " ",
                                       "\t",         "\n",         "\r\n",     "&amp;",    "&NBSP;",
                                       "&x",         ";",          "<",        ">",        "<Script>x</script>",
                                       "<!-- c -->", "<sTyLe>p{}", "</style>", "\xc3\xa9", "\xe6\x97\xa5",
                                       "\0"sv,       "A\0"sv,      "\xff\xfe"};
    std::mt19937 random(7);
    for (int page = 0; page < 5000; ++page) {
        QByteArray markup;
        const int length = static_cast<int>(random() % 40);
        for (int piece = 0; piece < length; ++piece) {
            const std::string_view chosen = pieces[random() % std::size(pieces)];
            markup.append(chosen.data(), static_cast<qsizetype>(chosen.size()));
        }
        const QString counted = CHtmlText().PageText(markup);
        for (const auto lineEnds : {CHtmlText::SourceLineEnds::Blank, CHtmlText::SourceLineEnds::ParagraphEnd}) {
            const QString story = CHtmlText().StoryText(markup, lineEnds);
            ASSERT_EQ(ComputeTextStatistics(story).words, ComputeTextStatistics(counted).words) << markup.toStdString();
            ASSERT_EQ(story.toLower().simplified().remove(u' '), counted.toLower().simplified().remove(u' '))
                << markup.toStdString();
        }
    }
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
