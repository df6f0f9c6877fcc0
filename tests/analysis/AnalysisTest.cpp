// Segments and bands of small texts whose outcome is worked out by hand (docs/analysis.md).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "analysis/AnalysisCollection.h"
#include "analysis/BackgroundBanding.h"
#include "analysis/BackgroundStage.h"
#include "analysis/RepetitionAnalyzer.h"
#include "analysis/SentenceBreaks.h"
#include "analysis/SegmentCollector.h"
#include "analysis/SentenceSplitter.h"
#include "analysis/WordNumbers.h"
#include "analysis/Similarity.h"
#include "text/TextStatistics.h"

using namespace Qt::StringLiterals;

namespace {

QStringList Sentences(const QString& paragraph) {
    QStringList sentences;
    CSentenceSplitter::Split(paragraph, [&](QStringView sentence) { sentences << sentence.toString(); });
    return sentences;
}

FileSegments SegmentsOf(const QString& story) {
    FileSegments segments;
    CSegmentCollector::SplitStory(story, segments);
    return segments;
}

std::pmr::vector<SegmentToken> Tokens(const QString& text) {
    std::pmr::vector<SegmentToken> tokens;
    AppendSegmentTokens(text, tokens);
    return tokens;
}

int Similarity(const QString& a, const QString& b) { return SimilarityPercent(Tokens(a), Tokens(b)); }

// Fifty distinct words; the first `changed` are replaced by others.
QString FiftyWords(int changed, bool capitaliseNext = false) {
    QStringList words;
    for (int index = 0; index < 50; ++index)
        words << (index < changed ? QString("other%1").arg(index) : QString("word%1").arg(index));
    if (capitaliseNext) words[changed][0] = u'W';
    return words.join(' ');
}

// The band of each segment of each file, in order, as one string: "N R | X 95 |".
std::string Bands(const std::vector<QString>& files) {
    static const char* const kNames[] = {"R", "X", "95", "85", "75", "50", "N"};
    CRepetitionAnalyzer analyzer;
    std::string bands;
    for (const QString& text : files) {
        std::vector<MatchBand> segmentBands;
        analyzer.AddFile("file", SegmentsOf(text), &segmentBands);
        for (MatchBand band : segmentBands) bands += std::string(kNames[static_cast<size_t>(band)]) + " ";
        bands += "|";
    }
    return bands;
}

}  // namespace

TEST(SentenceSplitterTest, CutsAtSentenceEndsButNotAfterAbbreviations) {
    const struct {
        QString paragraph;
        QStringList sentences;
    } cases[] = {
        {"It rains. It pours!  Why?", {"It rains.", "It pours!", "Why?"}},
        {"Dr. Smith came. He saw e.g. the house.", {"Dr. Smith came.", "He saw e.g. the house."}},
        {"Ask Prof. Miller, i.e. Mr. Miller. Then go.", {"Ask Prof. Miller, i.e. Mr. Miller.", "Then go."}},
        {"J. R. Tolkien wrote it. Z.B. so.", {"J. R. Tolkien wrote it.", "Z.B. so."}},
        {u"今日は晴れです。明日は雨です。"_s, {u"今日は晴れです。"_s, u"明日は雨です。"_s}},
        {u"本当？はい！"_s, {u"本当？"_s, u"はい！"_s}},
        {"Version 2.5 costs 3.50 EUR.", {"Version 2.5 costs 3.50 EUR."}},
        // no sentence end inside what the count takes as one word
        {"Some words.Glued here. Next one.", {"Some words.Glued here.", "Next one."}},
        {"Four ends.Next, five ends!Then.", {"Four ends.Next, five ends!Then."}},
        {"   ", {}},
    };
    for (const auto& test : cases) EXPECT_EQ(Sentences(test.paragraph), test.sentences) << test.paragraph.toStdString();
}

TEST(SegmentCollectorTest, ParagraphsSentencesAndPiecesMakeTheSameSegments) {
    const FileSegments whole = SegmentsOf("One two. Three four five.\r\n\r\nSix\nseven\veight.\f");
    ASSERT_EQ(whole.segments.size(), 4u);  // the manual line break \v stays inside its paragraph
    EXPECT_EQ(whole.segments[0].words, 2u);
    EXPECT_EQ(whole.segments[1].words, 3u);
    EXPECT_EQ(whole.segments[2].words, 1u);
    EXPECT_EQ(whole.segments[3].words, 2u);
    EXPECT_EQ(whole.segments[1].characters, 14u);
    EXPECT_EQ(whole.segments[1].charactersWithSpaces, 16u);

    // A story handed over in pieces that cut words and paragraphs.
    CSegmentCollector collector;
    for (const char* piece : {"One t", "wo. Three four fi", "ve.\r", "\n\r\nSix\n", "seven\veight.\f"})
        collector.AddText(QString::fromLatin1(piece));
    collector.EndStory();
    ASSERT_EQ(collector.Segments().segments.size(), 4u);
    for (size_t index = 0; index < 4; ++index)
        EXPECT_EQ(collector.Segments().segments[index].exactKey, whole.segments[index].exactKey);
}

// Every paragraph end, and the manual line break and tab that are none, deep inside long text.
TEST(SegmentCollectorTest, EveryParagraphEndSplitsLongText) {
    const QString words = u"alpha beta gamma delta epsilon"_s;
    for (const char16_t end : {u'\n', u'\r', u'\f', u'\u0085', u'\u2029'}) {
        FileSegments segments;
        CSegmentCollector::SplitStory(words + QChar(end) + words + u'\v' + words + u'\t' + words, segments);
        ASSERT_EQ(segments.segments.size(), 2u) << int(end);
        // The paragraph separator is a word to the count, so the segment keeps it.
        EXPECT_EQ(segments.segments[0].words, end == u'\u2029' ? 6u : 5u);
        EXPECT_EQ(segments.segments[1].words, 15u);
    }
}

// Characters the count takes for a word, or for part of one, that Qt's rules take for white
// space or a break: the segments keep the count's words.
TEST(SegmentCollectorTest, SegmentsHoldTheWordsOfTheCount) {
    for (const QString& story : {u"Done.\u2029Next one."_s, u"a\u2028b. Done.\u2029\u2029"_s, u"x\u2029\u2029y"_s,
                                 u"Stop!\xDFE3 Go"_s, u"\uFFFF\x07left"_s, u"one\x07two. Three"_s, u"\u2029\u0D00"_s,
                                 u"a\u2028\u0301 b"_s, u"\u6587\u3002\u200B\u0301\u6B21"_s}) {
        uint64_t words = 0;
        for (const SegmentRecord& segment : SegmentsOf(story).segments) words += segment.words;
        EXPECT_EQ(words, ComputeTextStatistics(story).words) << story.toStdString();
    }
    // To the repeat key the separators are white space.
    EXPECT_EQ(SegmentsOf(u"Done.\u2029"_s).segments.at(0).exactKey, SegmentsOf(u"Done."_s).segments.at(0).exactKey);
}

// Texts are repetitions of each other when they are the same with white space collapsed.
TEST(SegmentTest, TheRepeatKeyIsTheTextWithWhiteSpaceCollapsed) {
    const auto key = [](const QString& text) {
        FileSegments segments;
        segments.Add(text);
        return segments.segments.at(0).exactKey;
    };
    const struct {
        QString a, b;
        bool same;
    } cases[] = {
        {"One two three.", "One  two\tthree.", true},
        {"One two three.", "One two\u00A0three.", true},
        {"Caf\u00E9 \u6771\u4EAC 1,000.50!", "Caf\u00E9   \u6771\u4EAC 1,000.50!", true},
        {"One two three.", "One two three .", false},
        {"rye.Bread", "rye. Bread", false},
        {"a-b", "a - b", false},
        {"1,000", "1, 000", false},
        {"One two three.", "one two three.", false},
        {"Abcdefghijklmnop", "Abcdefghijklmnoq", false},
        {"co\u00ADoperate", "cooperate", false},
        {"co\u00ADoperate", "coop\u00ADerate", false},
        {"twenty four", "twentyfour", false},
    };
    for (const auto& test : cases) EXPECT_EQ(key(test.a) == key(test.b), test.same) << test.b.toStdString();
}

TEST(SimilarityTest, WeightedWordEditDistance) {
    const struct {
        QString a, b;
        int percent;
    } cases[] = {
        {"The red car is fast.", "The red car is fast.", 100},
        {"The red car is fast.", "The blue car is fast.", 81},  // 5 words and "." weigh 11; a word 2
        {"The red car is fast.", "The red car is fast", 90},    // the full stop weighs 1
        {"Hello, world", "Hello , world", 100},                 // the same tokens
        {"Press 5 times.", "Press 7 times.", 99},               // numbers are carried over
        {"Pay 1,000.50 now", "Pay 2,000.75 now", 99},
        {"hello world", "Hello world", 75},  // a case change costs half a word: 1 of 4
        {"red green blue", "cyan magenta yellow", 0},
        {FiftyWords(0), FiftyWords(1), 98},  // 100 - 2
        {FiftyWords(0), FiftyWords(3), 94},
        {FiftyWords(0), FiftyWords(8), 84},
        {FiftyWords(0), FiftyWords(13), 74},
        {FiftyWords(0), FiftyWords(25), 50},
        {FiftyWords(0), FiftyWords(25, true), 49},
        {u"東京は大きい"_s, u"東京は小さい"_s, 66},  // six signs, two replaced
    };
    for (const auto& test : cases) EXPECT_EQ(Similarity(test.a, test.b), test.percent) << test.b.toStdString();
}

TEST(SimilarityTest, CutOffAnswersExactlyAboveTheFloor) {
    const std::vector<std::pair<QString, QString>> pairs = {
        {"The red car is fast.", "The blue car is fast."},
        {"Press 5 times.", "Press 7 times."},
        {FiftyWords(0), FiftyWords(3)},
        {FiftyWords(0), FiftyWords(26)},
        {"Open the file.", "Close all windows now, please."},
    };
    for (const auto& [a, b] : pairs) {
        const int exact = Similarity(a, b);
        for (const int floor : {-1, 0, 49, exact - 1, exact, 98}) {
            const int cut = SimilarityAbove(Tokens(a), Tokens(b), floor);
            if (exact > floor)
                EXPECT_EQ(cut, exact) << a.toStdString() << " / " << b.toStdString() << " above " << floor;
            else
                EXPECT_LE(cut, floor) << a.toStdString() << " / " << b.toStdString() << " above " << floor;
        }
    }
}

// The table is computed between the tokens left once the equal ones at both ends are set
// aside, and only where an alignment good enough can pass: the percent must be that of the
// whole table, for random texts of words that come
// again in another case, numbers and punctuation.
TEST(SimilarityTest, TheTableCutDownGivesThePercentOfTheWholeTable) {
    const auto wholeTable = [](std::span<const SegmentToken> a, std::span<const SegmentToken> b) {
        std::vector<std::vector<uint32_t>> cost(a.size() + 1, std::vector<uint32_t>(b.size() + 1, 0));
        for (size_t i = 1; i <= a.size(); ++i) cost[i][0] = cost[i - 1][0] + a[i - 1].weight;
        for (size_t j = 1; j <= b.size(); ++j) cost[0][j] = cost[0][j - 1] + b[j - 1].weight;
        for (size_t i = 1; i <= a.size(); ++i)
            for (size_t j = 1; j <= b.size(); ++j) {
                const SegmentToken &x = a[i - 1], &y = b[j - 1];
                const uint32_t replace = x.folded == y.folded ? (x.exact == y.exact ? 0 : 1)
                                         : x.isNumber && y.isNumber ? 0
                                                                    : std::max(x.weight, y.weight);
                cost[i][j] = std::min({cost[i - 1][j] + x.weight, cost[i][j - 1] + y.weight, cost[i - 1][j - 1] + replace});
            }
        const uint32_t longer = std::max(TokenWeight(a), TokenWeight(b));
        const uint32_t distance = std::min(cost[a.size()][b.size()], longer);
        const auto same = [](const SegmentToken& x, const SegmentToken& y) { return x.folded == y.folded && x.exact == y.exact; };
        if (distance == 0) return std::equal(a.begin(), a.end(), b.begin(), b.end(), same) ? 100 : 99;
        return static_cast<int>(100ull * (longer - distance) / longer);
    };
    const QStringList pieces = {"open", "Open", "file", "FILE", "the", "5", "12", ",", ".", "-", "now"};
    std::mt19937 random(3);
    const auto piece = [&] { return pieces[static_cast<qsizetype>(random() % pieces.size())]; };
    for (int round = 0; round < 3000; ++round) {
        QStringList words;
        for (int count = static_cast<int>(random() % 12); count > 0; --count) words << piece();
        const QString a = words.join(' ');
        // b: a with a few words replaced, inserted or taken out, anywhere.
        for (int edits = static_cast<int>(random() % 4); edits > 0; --edits) {
            const auto at = static_cast<qsizetype>(random() % (words.size() + 1));
            const unsigned kind = random() % 3;
            if (kind == 0)
                words.insert(at, piece());
            else if (at < words.size() && kind == 1)
                words[at] = piece();
            else if (at < words.size())
                words.removeAt(at);
        }
        const QString b = words.join(' ');
        const auto tokensA = Tokens(a), tokensB = Tokens(b);
        const int exact = wholeTable(tokensA, tokensB);
        ASSERT_EQ(SimilarityPercent(tokensA, tokensB), exact) << a.toStdString() << " / " << b.toStdString();
        // Asked only whether it beats a floor, the table is cut down to the cells within reach.
        for (const int floor : {49, exact - 1, exact, 90}) {
            const int cut = SimilarityAbove(tokensA, tokensB, floor);
            ASSERT_TRUE(exact > floor ? cut == exact : cut <= floor) << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(SimilarityTest, BandEdges) {
    const std::pair<int, MatchBand> cases[] = {
        {100, MatchBand::Fuzzy95}, {99, MatchBand::Fuzzy95}, {95, MatchBand::Fuzzy95}, {94, MatchBand::Fuzzy85},
        {85, MatchBand::Fuzzy85},  {84, MatchBand::Fuzzy75}, {75, MatchBand::Fuzzy75}, {74, MatchBand::Fuzzy50},
        {50, MatchBand::Fuzzy50},  {49, MatchBand::NoMatch}, {0, MatchBand::NoMatch},
    };
    for (const auto& [percent, band] : cases) EXPECT_EQ(FuzzyBand(percent), band) << percent;
}

TEST(RepetitionAnalyzerTest, BandsInListOrder) {
    // R repetition in the file, X only in an earlier file, N no match, numbers the fuzzy band.
    EXPECT_EQ(Bands({"Open the file. Open  the file. Close it.", "Open the file. Close it. Close it."}),
              "N R N |X X R |");
    EXPECT_EQ(Bands({"Save the report in the folder now.", "Save the report in the folder today."}),
              "N |85 |");  // 7 words and the full stop weigh 15, one word 2: 86%
    EXPECT_EQ(Bands({"Press 5 times to reset the device.\nPress 7 times to reset the device."}), "N 95 |");
    // A segment of numbers alone is never a fuzzy match, only a repetition.
    EXPECT_EQ(Bands({"2024\n2025\n2024"}), "N N R |");
    EXPECT_EQ(Bands({u"今日は晴れです。今日は晴れです。今日は雨です。"_s}),
              "N R 50 |");  // 7 signs and the full stop; two signs for one: 11 of 15
    // Tokens alike, texts not: below 100 still.
    EXPECT_EQ(Bands({"Hello, world", "Hello , world"}), "N |95 |");
    // Matched against the nearest earlier segment: 26 words off the first, 23 off the second.
    EXPECT_EQ(Bands({FiftyWords(0), FiftyWords(3), FiftyWords(26)}), "N |85 |50 |");
}

TEST(RepetitionAnalyzerTest, TotalsAddUpPerFileAndForTheJob) {
    CRepetitionAnalyzer analyzer;
    analyzer.AddFile("a", SegmentsOf("One two three. One two three.\n\n \t \nFour five."));
    analyzer.AddFile("b", SegmentsOf("One two three."));
    const JobAnalysis& result = analyzer.Result();
    ASSERT_EQ(result.files.size(), 2u);
    const BandBreakdown& a = result.files[0].bands;
    EXPECT_EQ(a[MatchBand::NoMatch].segments, 2u);  // the blank paragraph is no segment
    EXPECT_EQ(a[MatchBand::NoMatch].words, 5u);
    EXPECT_EQ(a[MatchBand::Repetition].words, 3u);
    EXPECT_EQ(a[MatchBand::Repetition].characters, 12u);
    EXPECT_EQ(result.files[1].bands[MatchBand::CrossFileRepetition].words, 3u);
    EXPECT_EQ(result.total.Total().words, 11u);
    EXPECT_EQ(result.total.Total().segments, 4u);
}

// Files are banded as they arrive; a list in another order is banded again in its own.
TEST(AnalysisCollectionTest, BandsInListOrderWhateverTheArrivalOrder) {
    const std::vector<std::pair<std::string, QString>> arrivals = {
        {"/b", "Save the report now. Close it."}, {"/a", "Save the report today."}, {"/c", "Close it."}};
    CAnalysisCollection collection;
    for (const auto& [path, text] : arrivals) {
        auto sink = collection.MakeSink();
        sink->AddText(text);
        collection.FileCollected(path, std::move(sink));
    }
    for (const std::vector<std::string>& listOrder :
         {std::vector<std::string>{"/b", "/a", "/c"}, {"/a", "/b", "/x", "/c"}, {"/c", "/a"}}) {
        CRepetitionAnalyzer expected;
        for (const auto& path : listOrder)
            for (const auto& [arrived, text] : arrivals)
                if (arrived == path) expected.AddFile(path, SegmentsOf(text));
        const JobAnalysis result = collection.Analyze(listOrder);
        ASSERT_EQ(result.files.size(), expected.Result().files.size());
        for (size_t index = 0; index < result.files.size(); ++index) {
            EXPECT_EQ(result.files[index].path, expected.Result().files[index].path);
            for (size_t band = 0; band < kMatchBandCount; ++band)
                EXPECT_EQ(result.files[index].bands.bands[band].words,
                          expected.Result().files[index].bands.bands[band].words)
                    << result.files[index].path << " band " << band;
        }
    }
}

// A stopped count drops its collection while files may still wait for their banding: the
// files left are not banded, and nothing waits for them.
TEST(AnalysisCollectionTest, ADroppedCollectionLeavesTheFilesNotYetBanded) {
    for (int round = 0; round < 20; ++round) {
        CAnalysisCollection collection;
        for (int file = 0; file < 200; ++file) {
            auto sink = collection.MakeSink();
            sink->AddText(FiftyWords(file % 50));
            collection.FileCollected("/" + std::to_string(file), std::move(sink));
        }
    }
}

// The search of a file runs beside the verification of the one before: the bands are those of
// the two one after the other, over files whose sentences match each other in every band.
TEST(BackgroundBandingTest, BandsAsTheSearchAndTheTallyOneAfterTheOther) {
    std::mt19937 random(7);
    const auto word = [&random] { return QString("w%1").arg(std::uniform_int_distribution<int>(0, 60)(random)); };
    std::vector<FileSegments> files;
    for (int file = 0; file < 150; ++file) {
        QString text;
        for (int sentence = 0; sentence < 6; ++sentence) {
            // One of 40 sentences of 20 words, first as it is, then with up to 8 words changed.
            const int drawn = file * 6 + sentence;
            std::mt19937 shared(static_cast<unsigned>(drawn % 40));
            QStringList words;
            for (int index = 0; index < 20; ++index) words << QString("s%1").arg(shared() % 500);
            for (int changed = drawn < 40 ? 0 : static_cast<int>(random() % 9); changed > 0; --changed)
                words[random() % 20] = word();
            text += words.join(' ') + ".\n";
        }
        files.push_back(SegmentsOf(text));
    }
    CRepetitionAnalyzer oneAfterTheOther;
    CWordNumbers numbers;
    CBackgroundBanding sideBySide;
    for (size_t index = 0; index < files.size(); ++index) {
        FileSegments copy = files[index];
        oneAfterTheOther.AddFile(std::to_string(index), std::move(copy));
        numbers.Number(files[index]);
        sideBySide.Add(std::to_string(index), std::make_shared<const FileSegments>(std::move(files[index])));
    }
    const JobAnalysis& expected = oneAfterTheOther.Result();
    const JobAnalysis& result = sideBySide.Finish();
    ASSERT_EQ(result.files.size(), expected.files.size());
    for (size_t file = 0; file < result.files.size(); ++file)
        for (size_t band = 0; band < kMatchBandCount; ++band)
            ASSERT_EQ(result.files[file].bands.bands[band].segments, expected.files[file].bands.bands[band].segments)
                << "file " << file << " band " << band;
    size_t fuzzyBands = 0;
    for (MatchBand band : {MatchBand::Fuzzy95, MatchBand::Fuzzy85, MatchBand::Fuzzy75, MatchBand::Fuzzy50})
        fuzzyBands += result.total[band].segments > 0;
    EXPECT_EQ(fuzzyBands, 4u);
}

// A stage that fails hands the failure to whoever waits, and drops what was handed after.
TEST(BackgroundStageTest, AFailureIsGivenToTheWaiterAndDropsTheItemsAfterIt) {
    std::vector<int> handled;
    CBackgroundStage<int> stage([&handled](int& item) {
        if (item == 3) throw std::runtime_error("out of memory");
        handled.push_back(item);
    });
    for (int item = 1; item <= 6; ++item) stage.Add(item);
    const std::exception_ptr failure = stage.Wait();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    stage.Add(7);
    EXPECT_EQ(stage.Wait(), failure);
    EXPECT_EQ(handled, (std::vector<int>{1, 2}));
}

// Breaks found around the terminators alone must be those of the whole paragraph: both are
// found for random paragraphs of Latin text, drawn so that every rule (numbers, initials,
// quotes, lower-case continuations, terminator runs) comes up.
TEST(SentenceBreaksTest, BreaksAroundTerminatorsAreThoseOfTheWholeParagraph) {
    const QString alphabet =
        u"aZ .!?\"'()«»,-:;09\t\u00A0\u00AD\u00E9\u00C4\u00DF\u00AA\u00B7#%\u01C5\u01BB\u2013\u2014\u2018\u2019\u201C\u201D\u201E\u2026\u017F\u0141"_s;
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    // Whole words as well, so that the common " word. Next" comes up often.
    const QStringList words = {u"word"_s, u"Next"_s, u"I"_s, u"a"_s, u"U.S."_s, u" "_s, u"  "_s, u". "_s, u"! "_s,
                               u"? "_s, u"."_s, u"\""_s, u"("_s, u"1"_s, u"\u00E9t\u00E9"_s, u"\u00C9t\u00E9"_s};
    std::uniform_int_distribution<qsizetype> pickWord(0, words.size() - 1);
    for (int round = 0; round < 200000; ++round) {
        QString paragraph;
        for (int index = length(random); index > 0; --index)
            paragraph += round % 2 ? QString(alphabet[pick(random)]) : words[pickWord(random)];
        std::vector<qsizetype> around, whole;
        ASSERT_TRUE(CSentenceBreaks::FindAroundTerminators(paragraph, around)) << paragraph.toStdString();
        CSentenceBreaks::FindWithBoundaryFinder(paragraph, whole);
        ASSERT_EQ(around, whole) << "\"" << paragraph.toStdString() << "\"";
    }
    // Other text anywhere, also after breaks already found, leaves it to the finder.
    for (const QString& other : {u"Ура. Да."_s, u"A first sentence. Another one follows, then Ура."_s,
                                 u"Twenty-four letters long\u0416"_s}) {
        std::vector<qsizetype> ends;
        EXPECT_FALSE(CSentenceBreaks::FindAroundTerminators(other, ends)) << other.toStdString();
        EXPECT_TRUE(ends.empty());
    }
}

// Workers number the words of their files at the same time: each word gets one number, the
// same in every file, and no two words share one.
TEST(WordNumbersTest, WorkersNumberingTogetherAgree) {
    CWordNumbers numbers;
    std::vector<FileSegments> files(8);
    for (size_t index = 0; index < files.size(); ++index)
        files[index] = SegmentsOf(QString("Shared words here. Own%1 word%1.").arg(index % 3));
    std::vector<std::thread> workers;
    for (size_t first = 0; first < 2; ++first)
        workers.emplace_back([&, first] {
            for (size_t index = first; index < files.size(); index += 2) numbers.Number(files[index]);
        });
    for (std::thread& worker : workers) worker.join();
    std::map<uint64_t, uint32_t> numberOfWord;
    std::set<uint32_t> used;
    for (const FileSegments& file : files) {
        ASSERT_EQ(file.wordNumbers.size(), file.words.size());
        for (size_t index = 0; index < file.words.size(); ++index) {
            const auto [known, isNew] = numberOfWord.emplace(file.words[index], file.wordNumbers[index]);
            EXPECT_EQ(known->second, file.wordNumbers[index]);
            if (isNew) {
                EXPECT_TRUE(used.insert(file.wordNumbers[index]).second);
            }
        }
    }
    EXPECT_EQ(numberOfWord.size(), 3u + 2 * 3);  // "shared", "words", "here" and two of each file kind
}
