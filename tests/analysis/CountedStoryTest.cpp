// The text that the web-page and PDF counters hand the analysis, cut into segments and banded
// as a count job with an analysis does it.
#include <gtest/gtest.h>

#include <numeric>

#include "analysis/RepetitionAnalyzer.h"
#include "analysis/SegmentCollector.h"
#include "core/HtmlCounter.h"
#include "core/PdfCounter.h"
#include "support/TestEnvironment.h"

namespace {

struct AnalysedFile {
    CCounts counts;
    FileSegments segments;
};

// The collector is the count's text sink, as a count job's worker makes it.
AnalysedFile CountForAnalysis(const CCounter& prototype, const std::string& path) {
    CTestEnvironment environment;
    CFileEntry entry(path);
    CSegmentCollector collector;
    CCountingContext context = environment.Context();
    context.SetTextSink(&collector);
    prototype.CreateForEntry(entry)->Count(context);
    return {entry.mainCounts, std::move(collector.Segments())};
}

uint32_t SegmentWords(const FileSegments& file) {
    return std::accumulate(file.segments.begin(), file.segments.end(), 0u,
                           [](uint32_t sum, const SegmentRecord& segment) { return sum + segment.words; });
}

// The band of each segment in order: "N N 95 R".
std::string BandsOf(FileSegments file) {
    static const char* const kNames[] = {"R", "X", "95", "85", "75", "50", "N"};
    std::vector<MatchBand> bands;
    CRepetitionAnalyzer().AddFile("file", std::move(file), &bands);
    std::string names;
    for (MatchBand band : bands) names += std::string(names.empty() ? "" : " ") + kNames[static_cast<size_t>(band)];
    return names;
}

}  // namespace

// Sentences end at ". Capital" and at block tags; a script is left out as the count leaves it
// out; "Hello" and "hello" are no exact repetition: one case change in 11 words and a full
// stop (weight 23) is 95%.
TEST(CountedStoryTest, WebPageIsReadInItsOwnCaseAndCutAtBlockTags) {
    CTempDir dir;
    const std::string page = dir.Write("page.html", R"(<html><head><title>Greetings</title>
<script>document.write("Hello to all of the friends of this small web page.");</script></head>
<body>
<p>Hello to all of the friends of this small web page. Welcome back to the page.</p>
<p>hello to all of the friends of this small web page.<br>Welcome back to the page.</p>
<P>Prices start at 10 &euro; per page. Welcome back
to the page.</P>
</body></html>)");
    const AnalysedFile file = CountForAnalysis(CHtmlCounter(), page);
    EXPECT_EQ(BandsOf(file.segments), "N N N 95 R N R");
    EXPECT_EQ(file.counts.words, 45u);
    EXPECT_EQ(SegmentWords(file.segments), 45u);
}

// Minified blocks, entities, a <pre> block, inline tags and comments: the analysis has the
// count's words, segment by segment.
TEST(CountedStoryTest, WebPageAnalysisHasTheWordsOfTheCount) {
    CTempDir dir;
    const std::string page = dir.Write("shop.htm", R"(<!DOCTYPE html><HTML><Head><Title>Shop &amp; Caf&eacute;</Title>
<style>body { color: red; }</style></Head><body>
<nav><ul><li><a href="/">Home</a></li><li><a href="/menu">Menu</a></li></ul></nav>
<!-- the offers are generated -->
<main><h1>Our <em>daily</em> offers</h1><p>Fresh bread, baked at 6&nbsp;a.m. every day. Ask Dr. Baker
for e.g. rye.</p>
<table><tr><td>Bread</td><td>2,50&nbsp;&euro;</td></tr><tr><td>Cake</td><td>3 &euro;</td></tr></table>
<pre>Opening hours:
Mon-Fri 7-18</pre><div>Closed on Sundays.<br/>See you!</div></main></body></HTML>)");
    const AnalysedFile file = CountForAnalysis(CHtmlCounter(), page);
    EXPECT_EQ(file.counts.words, 31u);
    EXPECT_EQ(SegmentWords(file.segments), file.counts.words);
    EXPECT_EQ(file.segments.segments.size(), 8u);
}

// tests/fixtures/analysis/wrapped-sentence.pdf: its .txt converted by the word processor
// (soffice --headless --convert-to pdf). Its long sentence is printed on two lines, the
// second time broken at another word; it stays one segment, so the second is a repetition.
TEST(CountedStoryTest, PdfSentenceOverTwoPrintedLinesIsOneSegment) {
    const AnalysedFile file = CountForAnalysis(CPdfCounter(), FixturePath("analysis/wrapped-sentence.pdf"));
    EXPECT_EQ(BandsOf(file.segments), "N N N N N R");
    EXPECT_EQ(file.segments.segments[1].words, 25u);
    EXPECT_EQ(file.counts.words, 64u);
    EXPECT_EQ(SegmentWords(file.segments), 64u);
}
