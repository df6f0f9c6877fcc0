// Times the text statistics over a text cut into the 400000-unit chunks that the word-processor
// layer hands over, the way a large plain-text file is counted.
//   bench_TextStatistics [file.txt [passes]]
// Without a file, about 100 MB of made-up Latin and CJK text is counted. Reading and UTF-8
// decoding are left out of the time, which is processor time so that a busy machine does not
// blur it; compare with the user time of `time wc -w file.txt`.
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/ProcessorTime.h"
#include "text/TextStatistics.h"

namespace {

constexpr qsizetype kChunkSize = 400000;

QString MadeUpText() {
    const QString sentence = QStringLiteral(
        "The well-known translator's and/or editor's text \u2014 counted twice. "
        "\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3002Word\u6587\u66F8 abc\r\n");
    QString text;
    text.reserve(50'000'000);
    while (text.size() < 50'000'000) text += sentence;
    return text;
}

TextStatistics CountInChunks(QStringView text) {
    TextStatistics total;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype length = std::min(kChunkSize, text.size() - start);
        if (start + length < text.size() && text[start + length - 1].isHighSurrogate()) --length;
        const TextStatistics chunk = ComputeTextStatistics(text.sliced(start, length));
        total.words += chunk.words;
        total.characters += chunk.characters;
        total.charactersWithSpaces += chunk.charactersWithSpaces;
        start += length;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    QString text;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        text = QString::fromUtf8(file.readAll());
    } else {
        text = MadeUpText();
    }
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    double best = 1e100;
    TextStatistics statistics;
    for (int pass = 0; pass < passes; ++pass) {
        const double begin = ProcessorSeconds();
        statistics = CountInChunks(text);
        best = std::min(best, ProcessorSeconds() - begin);
    }
    std::printf("%lld UTF-16 units: %u words, %u characters, %u with spaces\n", static_cast<long long>(text.size()),
                statistics.words, statistics.characters, statistics.charactersWithSpaces);
    std::printf("best of %d passes: %.3f s processor time, %.0f M units/s\n", passes, best, text.size() / best / 1e6);
    return 0;
}
