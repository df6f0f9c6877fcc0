// The cost of the repetition analysis per segment as the job grows: generated text of
// 100,000 and 1,000,000 words (bench/make_analysis_job.py's mix of repeats, near repeats and
// new sentences) is cut into segments and banded; the time per segment should stay flat,
// since the match index bounds the segments compared with each one.
// Usage: bench_RepetitionAnalysis
#include <QString>
#include <QStringList>
#include <cstdio>
#include <random>
#include <vector>

#include "analysis/RepetitionAnalyzer.h"
#include "analysis/SegmentCollector.h"
#include "bench/ProcessorTime.h"

namespace {

class CJobText {
public:
    CJobText() : m_random(1) {
        std::uniform_int_distribution<int> length(2, 10), letter(0, 25);
        for (int index = 0; index < 20000; ++index) {
            QString word;
            for (int count = length(m_random); count > 0; --count) word += QChar(u'a' + letter(m_random));
            m_vocabulary << word;
        }
        for (int index = 0; index < 3000; ++index) m_pool << Sentence();
    }

    // About `words` words of paragraphs.
    QString File(int words) {
        QString text;
        std::uniform_real_distribution<double> roll(0, 1);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(m_pool.size()) - 1);
        for (int written = 0; written < words;) {
            const double kind = roll(m_random);
            const QString sentence = kind < 0.15   ? m_pool[pick(m_random)]
                                     : kind < 0.35 ? Variant(m_pool[pick(m_random)])
                                                   : Sentence();
            written += static_cast<int>(sentence.count(u' ')) + 1;
            text += sentence + (roll(m_random) < 0.4 ? u'\n' : u' ');
        }
        return text;
    }

private:
    QString Word() {
        // Common words more often than rare ones.
        std::uniform_real_distribution<double> roll(0, 1);
        const double r = roll(m_random);
        return m_vocabulary[static_cast<int>(r * r * r * (m_vocabulary.size() - 1))];
    }
    QString Sentence() {
        std::uniform_int_distribution<int> length(6, 24);
        QStringList words;
        for (int count = length(m_random); count > 0; --count) words << Word();
        words[0][0] = words[0][0].toUpper();
        return words.join(u' ') + u'.';
    }
    QString Variant(const QString& sentence) {
        QStringList words = sentence.chopped(1).split(u' ');
        std::uniform_int_distribution<int> changes(1, 6);
        for (int count = changes(m_random); count > 0; --count)
            words[std::uniform_int_distribution<int>(0, static_cast<int>(words.size()) - 1)(m_random)] = Word();
        return words.join(u' ') + u'.';
    }

    std::mt19937 m_random;
    QStringList m_vocabulary, m_pool;
};

void Measure(int totalWords) {
    CJobText job;
    std::vector<FileSegments> files;
    for (int words = 0; words < totalWords; words += 500) {
        FileSegments segments;
        CSegmentCollector::SplitStory(job.File(500), segments);
        files.push_back(std::move(segments));
    }
    // The workers that read the files number their words.
    auto numbers = std::make_shared<CWordNumbers>();
    for (FileSegments& file : files) numbers->Number(file);
    const double start = ProcessorSeconds();
    CRepetitionAnalyzer analyzer(numbers);
    for (FileSegments& file : files) analyzer.AddFile("file", std::move(file));
    const double seconds = ProcessorSeconds() - start;
    const BandTotals total = analyzer.Result().total.Total();
    std::printf("%8llu words %7llu segments: matching %.3f s processor time, %.2f us per segment\n",
                static_cast<unsigned long long>(total.words), static_cast<unsigned long long>(total.segments), seconds,
                seconds * 1e6 / static_cast<double>(total.segments));
    for (size_t band = 0; band < kMatchBandCount; ++band)
        std::printf("  %-22s %8llu words\n", BandKey(static_cast<MatchBand>(band)),
                    static_cast<unsigned long long>(analyzer.Result().total.bands[band].words));
}

}  // namespace

int main() {
    Measure(100000);
    Measure(1000000);
}
