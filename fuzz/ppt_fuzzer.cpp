// Feeds arbitrary bytes to the PowerPoint 97-2003 reader. The compound file around them is
// valid: the first two bytes give the length of the "Current User" stream, the rest of the
// input after it is the PowerPoint Document stream.
#include <QByteArray>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/cfb/CompoundFileWriter.h"
#include "engine/ppt/PptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = qMin<qsizetype>(input.size() - 2, data[0] | (data[1] << 8));
    engine::CompoundFileWriter writer;
    writer.AddStream(QStringLiteral("Current User"), input.mid(2, split));
    writer.AddStream(QStringLiteral("PowerPoint Document"), input.mid(2 + split));
    try {
        engine::ReadPptPresentation(engine::CompoundFile(writer.Save()));
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
