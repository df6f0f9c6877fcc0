// Feeds arbitrary text to the analysis as the counters hand it over: stories in pieces cut
// anywhere, in several files, banded one file after another. Cutting into paragraphs,
// sentences and tokens (with its eight-characters-at-a-time scans) and the match index must
// never crash or read outside the text, and each file's bands must hold the words that the
// count finds in its stories.
//
// The input is UTF-16 (little-endian), any code unit, unpaired surrogates too, after one byte
// that sets the length of the pieces and, in its top bit, whether the stories are handed over
// as the PDF counter does, their printed lines joined. U+0001 ends a story, U+0002 a file.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "analysis/RepetitionAnalyzer.h"
#include "analysis/SegmentCollector.h"
#include "core/PdfCounter.h"
#include "text/TextStatistics.h"

namespace {

constexpr char16_t kEndOfStory = 0x0001;
constexpr char16_t kEndOfFile = 0x0002;

// One file's stories handed to a collector in pieces, and the words the count finds in them.
struct CollectedFile {
    std::unique_ptr<CSegmentCollector> collector = std::make_unique<CSegmentCollector>();
    uint64_t countedWords = 0;

    void AddStory(QStringView story, qsizetype pieceLength, bool printed) {
        const QString joined = printed ? CPdfCounter::JoinPrintedLines(story) : QString();
        const QStringView handed = printed ? QStringView(joined) : story;
        for (qsizetype at = 0; at < handed.size(); at += pieceLength) collector->AddText(handed.mid(at, pieceLength));
        collector->EndStory();
        countedWords += ComputeTextStatistics(story).words;
    }
};

void Band(CRepetitionAnalyzer& analyzer, CollectedFile& file, int number) {
    std::vector<MatchBand> bands;
    FileSegments& segments = file.collector->Segments();
    const size_t segmentCount = segments.segments.size();
    const FileAnalysis& analysis = analyzer.AddFile("file" + std::to_string(number), std::move(segments), &bands);
    const BandTotals total = analysis.bands.Total();
    if (bands.size() == segmentCount && total.segments == segmentCount && total.words == file.countedWords) return;
    std::fprintf(stderr, "file %d: %zu segments, %zu banded, %llu words in the bands, %llu counted\n", number,
                 segmentCount, bands.size(), static_cast<unsigned long long>(total.words),
                 static_cast<unsigned long long>(file.countedWords));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const qsizetype pieceLength = (data[0] & 63) + 1;
    const bool printed = (data[0] & 0x80) != 0;
    QString text(static_cast<qsizetype>((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, static_cast<size_t>(text.size()) * sizeof(char16_t));

    CRepetitionAnalyzer analyzer;
    CollectedFile file;
    int files = 0;
    qsizetype storyStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const char16_t unit = at < text.size() ? text[at].unicode() : kEndOfFile;
        if (unit != kEndOfStory && unit != kEndOfFile) continue;
        file.AddStory(QStringView(text).mid(storyStart, at - storyStart), pieceLength, printed);
        storyStart = at + 1;
        if (unit == kEndOfFile) {
            Band(analyzer, file, files++);
            file = CollectedFile();
        }
    }
    return 0;
}
