// Times the RTF reader.
//   bench_RtfReader [file.rtf [passes]]
// Without a file, about 40 MB of made-up RTF in the style that word processors write (a
// formatting control word for every few letters of text) is read. Reading the file is left
// out of the time, which is processor time so that a busy machine does not blur it.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/ProcessorTime.h"
#include "engine/rtf/RtfReader.h"

namespace {

QByteArray MadeUpRtf() {
    const QByteArray paragraph =
        "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
        "\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs22 \\ltrch\\fcs0 \\f0\\fs22\\lang2057{\\rtlch\\fcs1 \\af0 "
        "\\ltrch\\fcs0 \\insrsid123 The quick brown fox jumps over the lazy dog, caf\\'e9 {\\f1 \\'c8l\\'e1nek} "
        "\\u8364\\'80 and {\\b bold} text with a {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}.\n\\par }";
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times;}"
        "{\\f1\\fcharset238 Times CE;}}{\\colortbl;\\red0\\green0\\blue0;}\n";
    rtf.reserve(41'000'000);
    while (rtf.size() < 40'000'000) {
        rtf += paragraph;
    }
    return rtf + "}";
}

}  // namespace

int main(int argc, char** argv) {
    QByteArray rtf;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        rtf = file.readAll();
    } else {
        rtf = MadeUpRtf();
    }
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    double best = 1e100;
    qsizetype bodyLength = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const double begin = ProcessorSeconds();
        bodyLength = engine::ReadRtfDocument(rtf).body.size();
        best = std::min(best, ProcessorSeconds() - begin);
    }
    std::printf("%lld bytes of RTF, %lld UTF-16 units of body text\n", static_cast<long long>(rtf.size()),
                static_cast<long long>(bodyLength));
    std::printf("best of %d passes: %.3f s processor time, %.0f MB/s\n", passes, best, rtf.size() / best / 1e6);
    return 0;
}
