// Feeds arbitrary bytes to the RTF reader: it may reject them with DocumentError, but must
// never crash, hang or run out of memory.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "engine/DocumentError.h"
#include "engine/rtf/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::ReadRtfDocument(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
