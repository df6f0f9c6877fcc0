#include "engine/wordedit/PackageWriter.h"

#include <zip.h>

#include <QSaveFile>
#include <memory>

#include "engine/DocumentError.h"

namespace engine::wordedit {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& why) {
    throw DocumentError(QStringLiteral("The file '%1' could not be written: %2.").arg(path, why).toStdString());
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using SourcePtr = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// An archive over bytes in memory; the buffer source stays ours (kept) so that the bytes
// written into it outlive the archive.
ArchivePtr OpenInMemory(const QString& path, zip_source_t* buffer, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(buffer, flags, &error);
    if (!archive) Fail(path, QString::fromUtf8(zip_error_strerror(&error)));
    zip_source_keep(buffer);
    return ArchivePtr(archive);
}

SourcePtr NewBuffer(const QString& path, const void* data, zip_uint64_t size) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(data, size, 0, &error);
    if (!buffer) Fail(path, QString::fromUtf8(zip_error_strerror(&error)));
    return SourcePtr(buffer, &zip_source_free);
}

// Adds one entry of the source archive to the output: new content when replaced, otherwise
// the stored bytes under the same method, which libzip then copies without recompressing.
void AddEntry(const QString& path, zip_t* output, zip_t* input, zip_uint64_t index,
              const QHash<QString, QByteArray>& replaced) {
    const char* rawName = zip_get_name(input, index, ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    if (!rawName || zip_stat_index(input, index, 0, &stat) != 0) Fail(path, QString::fromUtf8(zip_strerror(input)));
    const auto content = replaced.constFind(QString::fromUtf8(rawName));
    zip_source_t* source = content != replaced.cend()
                               ? zip_source_buffer(output, content->constData(), zip_uint64_t(content->size()), 0)
                               : zip_source_zip(output, input, index, 0, 0, -1);
    const zip_int64_t added = source ? zip_file_add(output, rawName, source, ZIP_FL_ENC_GUESS) : -1;
    if (added < 0) {
        if (source) zip_source_free(source);
        Fail(path, QString::fromUtf8(zip_strerror(output)));
    }
    const zip_int32_t method = content != replaced.cend() ? ZIP_CM_DEFLATE : zip_int32_t(stat.comp_method);
    zip_set_file_compression(output, zip_uint64_t(added), method, 0);
}

}  // namespace

QByteArray BuildPackage(const QString& path, const QByteArray& source, const QHash<QString, QByteArray>& replaced) {
    const SourcePtr inputBuffer = NewBuffer(path, source.constData(), zip_uint64_t(source.size()));
    const ArchivePtr input = OpenInMemory(path, inputBuffer.get(), ZIP_RDONLY);
    const SourcePtr outputBuffer = NewBuffer(path, nullptr, 0);
    ArchivePtr output = OpenInMemory(path, outputBuffer.get(), ZIP_TRUNCATE);

    const zip_int64_t count = zip_get_num_entries(input.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        AddEntry(path, output.get(), input.get(), zip_uint64_t(index), replaced);
    }
    if (zip_close(output.get()) != 0) Fail(path, QString::fromUtf8(zip_strerror(output.get())));
    output.release();  // closed

    zip_source_t* written = outputBuffer.get();
    if (zip_source_open(written) != 0) Fail(path, QStringLiteral("the archive is lost"));
    zip_source_seek(written, 0, SEEK_END);
    QByteArray bytes(qsizetype(zip_source_tell(written)), Qt::Uninitialized);
    zip_source_seek(written, 0, SEEK_SET);
    const zip_int64_t read = zip_source_read(written, bytes.data(), zip_uint64_t(bytes.size()));
    zip_source_close(written);
    if (read != bytes.size()) Fail(path, QStringLiteral("the archive is lost"));
    return bytes;
}

void WritePackage(const QString& path, const QByteArray& source, const QHash<QString, QByteArray>& replaced) {
    WriteFileSafely(path, BuildPackage(path, source, replaced));
}

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Fail(path, file.errorString());
    }
}

}  // namespace engine::wordedit
