// Feeds arbitrary bytes to the Word 97-2003 reader. The compound file around them is valid,
// so that the fuzzer spends its time in the Word structures: the first two bytes give the
// length of the WordDocument stream, the rest of the input after it is the table stream.
// An object pool entry lets the reader follow object references too. The WordDocument bytes
// are also read as a Word 2.0 file, which no compound file holds.
#include <QByteArray>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/cfb/CompoundFileWriter.h"
#include "engine/doc/DocReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = qMin<qsizetype>(input.size() - 2, (data[0] | (data[1] << 8)) * 4);
    engine::CompoundFileWriter writer;
    writer.AddStream(QStringLiteral("WordDocument"), input.mid(2, split));
    writer.AddStream(QStringLiteral("1Table"), input.mid(2 + split));
    writer.AddStream(QStringLiteral("0Table"), input.mid(2 + split));
    writer.AddStream(QStringLiteral("ObjectPool/_1/\x01"
                                    "CompObj"),
                     input.right(64));
    try {
        engine::ReadDocDocument(engine::CompoundFile(writer.Save()));
    } catch (const engine::DocumentError&) {
    }
    // Word 2.0 keeps the same kind of stream as a file of its own.
    try {
        engine::ReadWord2Document(input.mid(2, split));
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
