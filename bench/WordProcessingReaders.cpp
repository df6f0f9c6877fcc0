// Times the word-processing readers (docx, odt) on a file, unpacking included.
//   bench_WordProcessingReaders file.docx|file.odt [passes]
// bench/make_docx.py writes a large docx to try. Reading the file from disk is left out of
// the time, which is processor time so that a busy machine does not blur it.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/ProcessorTime.h"
#include "engine/docx/DocxReader.h"
#include "engine/odt/OdtReader.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s file.docx|file.odt [passes]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const bool openDocument = path.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive) ||
                              path.endsWith(QStringLiteral(".ott"), Qt::CaseInsensitive);
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    double best = 1e100;
    qsizetype bodyLength = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const double begin = ProcessorSeconds();
        bodyLength = (openDocument ? engine::ReadOdtDocument(bytes) : engine::ReadDocxDocument(bytes)).body.size();
        best = std::min(best, ProcessorSeconds() - begin);
    }
    std::printf("%lld bytes of package, %lld UTF-16 units of body text\n", static_cast<long long>(bytes.size()),
                static_cast<long long>(bodyLength));
    std::printf("best of %d passes: %.3f s processor time\n", passes, best);
    return 0;
}
