#include "engine/wordedit/PackageWriter.h"

#include <zip.h>

#include <QSaveFile>
#include <memory>

#include "engine/DocumentError.h"

namespace engine::wordedit {

namespace {

[[noreturn]] void Fail(const QString& path, const char* why) {
    throw DocumentError(
        QStringLiteral("The file '%1' could not be written: %2.").arg(path, QString::fromUtf8(why)).toStdString());
}

// The archive in memory: libzip writes into a growing buffer source that outlives the archive.
QByteArray BuildArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) Fail(path, zip_error_strerror(&error));
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> bufferOwner(buffer, &zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) Fail(path, zip_error_strerror(&error));
    zip_source_keep(buffer);  // zip_close would otherwise free the bytes we still need

    for (const auto& [name, content] : parts) {
        // libzip copies the bytes now (freep = 0 keeps ours), so the part may go away.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        const QByteArray utf8Name = name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(archive, utf8Name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            Fail(path, why.c_str());
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        Fail(path, why.c_str());
    }

    if (zip_source_open(buffer) != 0 || zip_source_seek(buffer, 0, SEEK_END) != 0) Fail(path, "the archive is lost");
    const zip_int64_t size = zip_source_tell(buffer);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_source_seek(buffer, 0, SEEK_SET);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    if (read != size) Fail(path, "the archive is lost");
    return bytes;
}

}  // namespace

void WritePackage(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts) {
    const QByteArray bytes = BuildArchive(path, parts);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Fail(path, file.errorString().toUtf8().constData());
    }
}

}  // namespace engine::wordedit
