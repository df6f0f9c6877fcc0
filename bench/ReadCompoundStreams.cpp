// Reads every stream of a compound file and nothing more: the floor under the time of counting
// a legacy Word, Excel or PowerPoint file, which bench/office_documents.sh sets beside it.
//   bench_ReadCompoundStreams FILE
// Prints the number of streams and of bytes read.
#include <QString>
#include <QStringList>
#include <cstdio>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const engine::CompoundFile file = engine::CompoundFile::FromFile(QString::fromLocal8Bit(argv[1]));
        const QStringList paths = file.StreamPaths();
        long long bytes = 0;
        for (const QString& path : paths) {
            bytes += file.ReadStream(path).size();
        }
        std::printf("%lld streams, %lld bytes\n", static_cast<long long>(paths.size()), bytes);
    } catch (const engine::DocumentError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
