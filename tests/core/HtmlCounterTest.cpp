#include <gtest/gtest.h>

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
