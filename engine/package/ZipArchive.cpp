#include "engine/package/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <libdeflate.h>

#include "engine/DocumentError.h"

namespace engine {

namespace {

constexpr quint32 kLocalHeaderSignature = 0x04034b50;
constexpr quint32 kCentralHeaderSignature = 0x02014b50;
constexpr quint32 kEndOfDirectorySignature = 0x06054b50;
constexpr quint32 kZip64EndOfDirectorySignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr qint64 kEndOfDirectorySize = 22;
constexpr qint64 kZip64LocatorSize = 20;
constexpr qint64 kZip64EndOfDirectorySize = 56;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kMaxCommentSize = 0xFFFF;
constexpr quint16 kZip64ExtraTag = 0x0001;
constexpr quint16 kFlagEncrypted = 0x0001;
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflated = 8;
// Small parts cannot exhaust memory, and tiny XML parts of repeated markup can legitimately
// compress beyond the ratio limit, so the ratio is only enforced above this size.
constexpr qint64 kRatioCheckFloor = 1024 * 1024;

[[noreturn]] void ThrowDamaged(const char* detail) {
    throw DocumentError(std::string("The document is damaged (") + detail + ").");
}

// Little-endian reads that never step outside the archive.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& data) : m_data(data) {}

    bool Has(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= m_data.size() && length <= m_data.size() - offset;
    }
    quint16 U16(qint64 offset) const { return static_cast<quint16>(Unsigned(offset, 2)); }
    quint32 U32(qint64 offset) const { return static_cast<quint32>(Unsigned(offset, 4)); }
    quint64 U64(qint64 offset) const { return Unsigned(offset, 8); }
    const char* At(qint64 offset) const { return m_data.constData() + offset; }

private:
    quint64 Unsigned(qint64 offset, int width) const {
        if (!Has(offset, width)) {
            ThrowDamaged("unexpected end of archive");
        }
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i) {
            value = (value << 8) | static_cast<quint8>(m_data[offset + i]);
        }
        return value;
    }

    const QByteArray& m_data;
};

qint64 ToOffset(quint64 value) {
    if (value > static_cast<quint64>(std::numeric_limits<qint64>::max())) {
        ThrowDamaged("size out of range");
    }
    return static_cast<qint64>(value);
}

QString NormalizedName(const QString& name) {
    QString key = name.startsWith(u'/') ? name.mid(1) : name;
    return key.toCaseFolded();
}

struct DirectoryLocation {
    qint64 offset = 0;
    qint64 size = 0;
};

qint64 FindEndOfDirectory(const ByteReader& bytes, qint64 archiveSize) {
    const qint64 lowest = std::max<qint64>(0, archiveSize - kEndOfDirectorySize - kMaxCommentSize);
    for (qint64 pos = archiveSize - kEndOfDirectorySize; pos >= lowest; --pos) {
        if (bytes.U32(pos) == kEndOfDirectorySignature) {
            return pos;
        }
    }
    ThrowDamaged("no zip directory");
}

DirectoryLocation LocateDirectory(const ByteReader& bytes, qint64 archiveSize) {
    const qint64 end = FindEndOfDirectory(bytes, archiveSize);
    DirectoryLocation location{bytes.U32(end + 16), bytes.U32(end + 12)};
    const bool zip64 = location.offset == 0xFFFFFFFF || location.size == 0xFFFFFFFF || bytes.U16(end + 10) == 0xFFFF;
    const qint64 locator = end - kZip64LocatorSize;
    if (zip64 && bytes.Has(locator, kZip64LocatorSize) && bytes.U32(locator) == kZip64LocatorSignature) {
        const qint64 record = ToOffset(bytes.U64(locator + 8));
        if (!bytes.Has(record, kZip64EndOfDirectorySize) || bytes.U32(record) != kZip64EndOfDirectorySignature) {
            ThrowDamaged("bad zip64 directory");
        }
        location.size = ToOffset(bytes.U64(record + 40));
        location.offset = ToOffset(bytes.U64(record + 48));
    }
    if (!bytes.Has(location.offset, location.size)) {
        ThrowDamaged("zip directory outside the file");
    }
    return location;
}

// libdeflate inflates a whole part at once, which suits us: parts are read whole and their
// sizes are known. It is about twice as fast as zlib's streaming inflate (docs/benchmarks.md).
class Inflater {
public:
    Inflater() : m_decompressor(libdeflate_alloc_decompressor()) {
        if (m_decompressor == nullptr) {
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "Out of memory while unpacking the document."));
        }
    }
    ~Inflater() { libdeflate_free_decompressor(m_decompressor); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // One per thread: making one costs more than inflating a small part.
    static Inflater& OfThisThread() {
        thread_local Inflater inflater;
        return inflater;
    }

    // Inflates exactly expectedSize bytes; any other amount means a damaged entry.
    QByteArray Inflate(const char* input, qint64 inputSize, qint64 expectedSize) {
        QByteArray output(expectedSize, Qt::Uninitialized);
        size_t consumed = 0;
        size_t produced = 0;
        switch (libdeflate_deflate_decompress_ex(m_decompressor, input, static_cast<size_t>(inputSize), output.data(),
                                                 static_cast<size_t>(expectedSize), &consumed, &produced)) {
            case LIBDEFLATE_SUCCESS:
                break;
            case LIBDEFLATE_INSUFFICIENT_SPACE:
                ThrowDamaged("part larger than declared");
            default:  // truncated data ends as bad data too
                ThrowDamaged("bad compressed data");
        }
        // Judged by what the stream really took, not by the declared compressed size: zeros
        // after the end of a stream would otherwise pass for compressed data.
        const qint64 size = static_cast<qint64>(produced);
        if (size > kRatioCheckFloor &&
            size / std::max<qint64>(static_cast<qint64>(consumed), 1) > limits::kMaxCompressionRatio) {
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is too large to unpack."));
        }
        if (size != expectedSize) {
            ThrowDamaged("part size differs from the declared size");
        }
        return output;
    }

private:
    libdeflate_decompressor* m_decompressor;
};

quint32 Crc32(const QByteArray& bytes) {
    return libdeflate_crc32(0, bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

ZipArchive::ZipArchive(QByteArray data) : m_data(std::move(data)) {
    const ByteReader bytes(m_data);
    if (m_data.size() < kEndOfDirectorySize) {
        ThrowDamaged("file too short for a zip archive");
    }
    const DirectoryLocation directory = LocateDirectory(bytes, m_data.size());
    const qint64 directoryEnd = directory.offset + directory.size;
    qint64 pos = directory.offset;
    while (pos < directoryEnd) {
        if (!bytes.Has(pos, kCentralHeaderSize) || pos + kCentralHeaderSize > directoryEnd ||
            bytes.U32(pos) != kCentralHeaderSignature) {
            ThrowDamaged("bad zip directory entry");
        }
        const qint64 nameLength = bytes.U16(pos + 28);
        const qint64 extraLength = bytes.U16(pos + 30);
        const qint64 commentLength = bytes.U16(pos + 32);
        const qint64 next = pos + kCentralHeaderSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd) {
            ThrowDamaged("bad zip directory entry");
        }
        Entry entry;
        entry.name = QString::fromUtf8(bytes.At(pos + kCentralHeaderSize), nameLength);
        entry.flags = bytes.U16(pos + 8);
        entry.method = bytes.U16(pos + 10);
        entry.crc = bytes.U32(pos + 16);
        entry.compressedSize = bytes.U32(pos + 20);
        entry.uncompressedSize = bytes.U32(pos + 24);
        entry.localHeaderOffset = bytes.U32(pos + 42);
        ApplyZip64Extra(entry, pos + kCentralHeaderSize + nameLength, extraLength);
        pos = next;
        if (entry.name.endsWith(u'/')) {
            continue;  // a folder, not a part
        }
        const QString key = NormalizedName(entry.name);
        if (!m_index.contains(key)) {  // the first of duplicate names wins
            m_index.insert(key, m_entries.size());
        }
        m_entries.push_back(std::move(entry));
    }
    RefuseSharedData();
}

// Two entries whose headers or data share bytes are not an archive that a writer makes, but
// a way to inflate the same data under many names, past every per-part limit.
void ZipArchive::RefuseSharedData() const {
    const ByteReader bytes(m_data);
    std::vector<std::pair<qint64, qint64>> spans;
    spans.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        const qint64 header = entry.localHeaderOffset;
        if (!bytes.Has(header, kLocalHeaderSize) || bytes.U32(header) != kLocalHeaderSignature) {
            continue;  // found when the entry is read
        }
        const qint64 dataOffset = header + kLocalHeaderSize + bytes.U16(header + 26) + bytes.U16(header + 28);
        spans.emplace_back(header, dataOffset + std::max<qint64>(entry.compressedSize, 0));
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second) {
            ThrowDamaged("parts share data");
        }
    }
}

void ZipArchive::ApplyZip64Extra(Entry& entry, qint64 extraOffset, qint64 extraLength) const {
    const ByteReader bytes(m_data);
    const qint64 extraEnd = extraOffset + extraLength;
    for (qint64 field = extraOffset; field + 4 <= extraEnd;) {
        const quint16 tag = bytes.U16(field);
        const qint64 size = bytes.U16(field + 2);
        qint64 value = field + 4;
        const qint64 valueEnd = std::min(value + size, extraEnd);
        if (tag == kZip64ExtraTag) {
            // Only the fields whose 32-bit value is saturated are present, in this order.
            for (qint64* target : {&entry.uncompressedSize, &entry.compressedSize, &entry.localHeaderOffset}) {
                if (*target == 0xFFFFFFFF && value + 8 <= valueEnd) {
                    *target = ToOffset(bytes.U64(value));
                    value += 8;
                }
            }
            return;
        }
        field += 4 + size;
    }
}

ZipArchive ZipArchive::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document cannot be opened."));
    }
    if (file.size() > limits::kMaxDocumentFile) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is too large."));
    }
    return ZipArchive(file.readAll());
}

const ZipArchive::Entry* ZipArchive::Find(const QString& name) const {
    const auto found = m_index.find(NormalizedName(name));
    return found == m_index.end() ? nullptr : &m_entries[found.value()];
}

bool ZipArchive::Contains(const QString& name) const { return Find(name) != nullptr; }

QStringList ZipArchive::Names() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& entry : m_entries) {
        names.append(entry.name);
    }
    return names;
}

QByteArray ZipArchive::Read(const QString& name) const {
    std::optional<QByteArray> bytes = TryRead(name);
    if (!bytes) {
        throw DocumentError("The document is damaged (part " + name.toStdString() + " is missing).");
    }
    return std::move(*bytes);
}

std::optional<QByteArray> ZipArchive::TryRead(const QString& name) const {
    const Entry* entry = Find(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    if (entry->flags & kFlagEncrypted) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is encrypted."));
    }
    CheckSizeLimits(*entry);
    const qint64 dataOffset = DataOffset(*entry);
    QByteArray bytes;
    if (entry->method == kMethodStored) {
        if (entry->compressedSize != entry->uncompressedSize) {
            ThrowDamaged("stored part size mismatch");
        }
        bytes = m_data.mid(dataOffset, entry->compressedSize);
    } else if (entry->method == kMethodDeflated) {
        bytes = Inflater::OfThisThread().Inflate(m_data.constData() + dataOffset, entry->compressedSize,
                                                 entry->uncompressedSize);
    } else {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document uses an unsupported compression method."));
    }
    if (Crc32(bytes) != entry->crc) {
        ThrowDamaged("checksum mismatch");
    }
    return bytes;
}

std::optional<QByteArray> ZipArchive::TryReadShared(const QString& name) const {
    const QString key = NormalizedName(name);
    if (const auto known = m_shared.constFind(key); known != m_shared.constEnd()) {
        return *known;
    }
    std::optional<QByteArray> bytes = TryRead(name);
    if (bytes) {
        m_shared.insert(key, *bytes);
    }
    return bytes;
}

void ZipArchive::CheckSizeLimits(const Entry& entry) const {
    const qint64 size = entry.uncompressedSize;
    const bool ratioTooHigh =
        size > kRatioCheckFloor && size / std::max<qint64>(entry.compressedSize, 1) > limits::kMaxCompressionRatio;
    if (size > limits::kMaxPartSize || ratioTooHigh || size > limits::kMaxTotalInflated - m_totalInflated) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is too large to unpack."));
    }
    m_totalInflated += size;
}

qint64 ZipArchive::DataOffset(const Entry& entry) const {
    const ByteReader bytes(m_data);
    const qint64 header = entry.localHeaderOffset;
    if (!bytes.Has(header, kLocalHeaderSize) || bytes.U32(header) != kLocalHeaderSignature) {
        ThrowDamaged("bad local header");
    }
    const qint64 dataOffset = header + kLocalHeaderSize + bytes.U16(header + 26) + bytes.U16(header + 28);
    if (!bytes.Has(dataOffset, entry.compressedSize)) {
        ThrowDamaged("part data outside the file");
    }
    return dataOffset;
}

bool ZipArchive::LooksLikeZip(const QByteArray& data) {
    return data.startsWith("PK\x03\x04") || data.startsWith("PK\x05\x06") || data.startsWith("PK\x07\x08");
}

}  // namespace engine
