// Feeds arbitrary bytes to the compound-file reader and reads everything it then claims to
// hold: every stream (copied and as a view), every storage's children, and the root saved as a file of its own.
#include <QByteArray>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::CompoundFile file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (const QString& path : file.StreamPaths()) {
            file.ReadStream(path);
            file.ReadStreamView(path);
        }
        for (const engine::CompoundFile::Child& child : file.Children()) {
            if (child.isStorage) file.Children(child.name);
        }
        const engine::CompoundFile saved(file.SaveStorage());
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
