/*
 * Builds zip archives in memory: Add queues entries, and Build writes each entry's local header
 * and data while gathering its central directory record in a second buffer, then appends the
 * directory and the end records. An entry's faults replace the method number, checksum or
 * uncompressed size in both headers, and its flags go into both as given. With UseZip64 the
 * directory's sizes and offsets are saturated, and the real values move to a zip64 extra field and
 * a zip64 end record with its locator.
 */
#include "support/ZipBuilder.h"

#include <QtEndian>
#include <stdexcept>
#include <zlib.h>

namespace test_support {

namespace {

// All-ones value that sends a zip reader to the zip64 records for the field.
constexpr quint32 kSaturated = 0xFFFFFFFF;

// Each Put helper appends its value little-endian, the byte order of every zip field.
void Put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void Put64(QByteArray& out, quint64 value) {
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

}  // namespace

ZipBuilder& ZipBuilder::Add(const QString& name, const QByteArray& content, Method method,
                            const ZipEntryFaults& faults) {
    m_entries.push_back({name, content, method, faults});
    return *this;
}

ZipBuilder& ZipBuilder::UseZip64() {
    m_zip64 = true;
    return *this;
}

QByteArray ZipBuilder::RawDeflate(const QByteArray& content) {
    z_stream stream{};
    // Negative window bits make zlib write raw deflate data, without its header and checksum,
    // which is what zip method 8 holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound gives the largest output for this input, so one Z_FINISH call must end the
    // stream; any other status than Z_STREAM_END is thrown as failure.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(content.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    return out;
}

QByteArray ZipBuilder::Build() const {
    QByteArray archive;
    QByteArray directory;
    for (const Entry& entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        const bool deflated = entry.method == Method::Deflated;
        // The checksum and the uncompressed size always describe the content before deflating;
        // only the compressed size comes from stored.
        const QByteArray stored = deflated ? RawDeflate(entry.content) : entry.content;
        // 8 is deflate and 0 stored; a fault's method number is written as given, even where it
        // does not match the data.
        const quint16 method = entry.faults.method.value_or(deflated ? 8 : 0);
        const auto* bytes = reinterpret_cast<const Bytef*>(entry.content.constData());
        const quint32 realCrc = static_cast<quint32>(crc32(0L, bytes, static_cast<uInt>(entry.content.size())));
        const quint32 crc = entry.faults.crc.value_or(realCrc);
        const quint32 size = entry.faults.uncompressedSize.value_or(static_cast<quint32>(entry.content.size()));
        const quint32 offset = static_cast<quint32>(archive.size());

        // Local header: the reader takes sizes from the directory, so these stay plain.
        Put32(archive, 0x04034b50);
        // Version needed 20, the flags, the method, then a zero time and date.
        for (quint16 field : {quint16(20), entry.faults.flags, method, quint16(0), quint16(0)}) {
            Put16(archive, field);
        }
        Put32(archive, crc);
        Put32(archive, static_cast<quint32>(stored.size()));
        Put32(archive, size);
        Put16(archive, static_cast<quint16>(name.size()));
        Put16(archive, 0);
        archive.append(name).append(stored);

        QByteArray extra;
        // The three 8-byte values follow the order of the directory fields they replace:
        // uncompressed size, compressed size, then the local header's offset, 24 bytes in all.
        if (m_zip64) {
            Put16(extra, 0x0001);
            Put16(extra, 24);
            Put64(extra, size);
            Put64(extra, static_cast<quint64>(stored.size()));
            Put64(extra, offset);
        }
        Put32(directory, 0x02014b50);
        for (quint16 field : {quint16(20), quint16(20), entry.faults.flags, method, quint16(0), quint16(0)}) {
            Put16(directory, field);
        }
        Put32(directory, crc);
        Put32(directory, m_zip64 ? kSaturated : static_cast<quint32>(stored.size()));
        Put32(directory, m_zip64 ? kSaturated : size);
        Put16(directory, static_cast<quint16>(name.size()));
        Put16(directory, static_cast<quint16>(extra.size()));
        for (int i = 0; i < 5; ++i) {  // comment length, disk, internal attributes, external attributes (2)
            Put16(directory, 0);
        }
        Put32(directory, m_zip64 ? kSaturated : offset);
        directory.append(name).append(extra);
    }
    const quint64 directoryOffset = static_cast<quint64>(archive.size());
    archive.append(directory);
    const quint16 count = static_cast<quint16>(m_entries.size());
    if (m_zip64) {
        const quint64 recordOffset = static_cast<quint64>(archive.size());
        Put32(archive, 0x06064b50);
        // 44 is the record's length after this field: two 16-bit versions, two 32-bit disk numbers
        // and four 64-bit values.
        Put64(archive, 44);
        Put16(archive, 45);
        Put16(archive, 45);
        Put32(archive, 0);
        Put32(archive, 0);
        Put64(archive, m_entries.size());
        Put64(archive, m_entries.size());
        Put64(archive, static_cast<quint64>(directory.size()));
        Put64(archive, directoryOffset);
        // The locator follows the record and points back at it, with one disk in total.
        Put32(archive, 0x07064b50);
        Put32(archive, 0);
        Put64(archive, recordOffset);
        Put32(archive, 1);
    }
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    // In zip64 mode the classic end record saturates its counts, size and offset, so readers go
    // through the locator.
    Put16(archive, m_zip64 ? 0xFFFF : count);
    Put16(archive, m_zip64 ? 0xFFFF : count);
    Put32(archive, m_zip64 ? kSaturated : static_cast<quint32>(directory.size()));
    Put32(archive, m_zip64 ? kSaturated : static_cast<quint32>(directoryOffset));
    Put16(archive, 0);
    return archive;
}

}  // namespace test_support
