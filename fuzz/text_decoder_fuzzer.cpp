// Feeds arbitrary bytes to the text decoder in blocks, as a text file is read. The first block
// decides the encoding; the rest is cut at a place the input chooses, so that sequences split
// between blocks are decoded too. It must never crash or read outside its input, and once the
// encoding is decided the text must not depend on where the blocks end.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/TextDecoder.h"

namespace {

QString Decode(QByteArrayView bytes, qsizetype first, qsizetype cut) {
    CTextDecoder decoder;
    QString text;
    decoder.Decode(bytes.first(first), text);
    decoder.Decode(bytes.sliced(first, cut - first), text);
    decoder.Decode(bytes.sliced(cut), text);
    decoder.Finish(text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    CTextDecoder::Utf16WithoutBom(bytes);
    // A first block of fewer than three bytes waits for a possible byte-order mark and is
    // decided together with the next block, so it starts at three.
    const qsizetype first = std::min<qsizetype>(bytes.size(), 3 + data[0] % (bytes.size() + 1));
    const qsizetype cut = first + data[1] % (bytes.size() - first + 1);
    if (Decode(bytes, first, cut) != Decode(bytes, first, bytes.size())) __builtin_trap();
    return 0;
}
