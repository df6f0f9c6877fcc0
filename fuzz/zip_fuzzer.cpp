// Feeds arbitrary bytes to the zip reader and reads every part it lists.
#include <QByteArray>

#include "engine/DocumentError.h"
#include "engine/package/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::ZipArchive zip(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (const QString& name : zip.Names()) {
            try {
                zip.Read(name);
            } catch (const engine::DocumentError&) {
            }
        }
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
