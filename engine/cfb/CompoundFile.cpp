#include "engine/cfb/CompoundFile.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "engine/DocumentError.h"
#include "engine/cfb/AllocationTable.h"
#include "engine/cfb/ByteView.h"
#include "engine/cfb/CompoundDirectory.h"
#include "engine/cfb/CompoundFileWriter.h"
#include "engine/cfb/FileDamage.h"

namespace engine {

namespace {
constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr int kHeaderSize = 512;
constexpr int kHeaderDifatEntries = 109;
constexpr int kMiniSectorShift = 6;
constexpr qint64 kMiniStreamCutoff = 4096;  // fixed by the format

struct Header {
    int majorVersion = 3;
    int sectorSize = 512;
    quint32 fatSectorCount = 0;
    quint32 firstDirectorySector = 0;
    quint32 firstMiniFatSector = 0;
    quint32 firstDifatSector = 0;
    quint32 difatSectorCount = 0;
};

Header ReadHeader(const QByteArray& data) {
    if (data.isEmpty()) throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is empty."));
    if (!CompoundFile::LooksLikeCompoundFile(data))
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The file is not a compound document (an Office 97-2003 file)."));
    if (data.size() < kHeaderSize) ThrowDamaged("the file is truncated.");
    const ByteView view(data);
    Header header;
    header.majorVersion = view.U16(26);
    const int sectorShift = view.U16(30);
    if (view.U16(28) != 0xFFFE || (sectorShift != 9 && sectorShift != 12) || view.U16(32) != kMiniSectorShift)
        ThrowDamaged("its compound-file header is invalid.");
    header.sectorSize = 1 << sectorShift;
    header.fatSectorCount = view.U32(44);
    header.firstDirectorySector = view.U32(48);
    header.firstMiniFatSector = view.U32(60);
    header.firstDifatSector = view.U32(68);
    header.difatSectorCount = view.U32(72);
    return header;
}
}  // namespace

struct CompoundFile::Container {
    QByteArray data;
    Header header;
    quint32 sectorCount = 0;
    AllocationTable fat;
    AllocationTable miniFat;
    QByteArray miniStream;
    CompoundDirectory directory;

    explicit Container(QByteArray bytes);

    QByteArray Sector(quint32 index) const;
    std::vector<quint32> FatSectors() const;
    QByteArray ReadChain(quint32 start, qint64 size, bool mayView = false) const;
    std::optional<QByteArray> View(const std::vector<quint32>& chain, qint64 size) const;
    QByteArray ReadWholeChain(quint32 start) const;
    QByteArray ReadMiniChain(quint32 start, qint64 size) const;
    std::vector<quint32> Links(const QByteArray& bytes) const;
};

CompoundFile::Container::Container(QByteArray bytes) : data(std::move(bytes)), header(ReadHeader(data)) {
    const qint64 sectorSize = header.sectorSize;
    if (data.size() < sectorSize) ThrowDamaged("the file is truncated.");
    // The header fills the first sector; a short last sector still counts (it is checked
    // again when a stream's bytes are taken from it).
    sectorCount = static_cast<quint32>((data.size() - sectorSize + sectorSize - 1) / sectorSize);

    QByteArray fatBytes;
    for (quint32 sector : FatSectors()) fatBytes += Sector(sector);
    fat = AllocationTable(Links(fatBytes), sectorCount);

    const bool version3 = header.majorVersion == 3;
    directory = CompoundDirectory(ReadWholeChain(header.firstDirectorySector), version3);

    const DirectoryEntry& root = directory.Entry(CompoundDirectory::kRoot);
    miniStream = ReadChain(root.startSector, static_cast<qint64>(root.size));
    const quint32 miniSectorCount = static_cast<quint32>((miniStream.size() + 63) >> kMiniSectorShift);
    const QByteArray miniFatBytes = miniSectorCount ? ReadWholeChain(header.firstMiniFatSector) : QByteArray();
    miniFat = AllocationTable(Links(miniFatBytes), miniSectorCount);
}

QByteArray CompoundFile::Container::Sector(quint32 index) const {
    // Chains are checked by the allocation table; only sectors named by the header get here
    // unchecked, and those are missing when the file was cut short.
    if (index >= sectorCount) ThrowDamaged("the file is truncated.");
    const qint64 offset = (qint64(index) + 1) * header.sectorSize;
    return data.mid(offset, header.sectorSize);
}

std::vector<quint32> CompoundFile::Container::Links(const QByteArray& bytes) const {
    const ByteView view(bytes);
    std::vector<quint32> links(static_cast<size_t>(view.Size() / 4));
    for (size_t i = 0; i < links.size(); ++i) links[i] = view.U32(static_cast<qint64>(4 * i));
    return links;
}

std::vector<quint32> CompoundFile::Container::FatSectors() const {
    if (header.fatSectorCount > sectorCount || header.difatSectorCount > sectorCount)
        ThrowDamaged("its compound-file header is invalid.");
    std::vector<quint32> sectors;
    const auto take = [&](quint32 sector) {
        if (sector <= cfb::kMaxRegularSector && sectors.size() < header.fatSectorCount) sectors.push_back(sector);
    };
    const ByteView headerView(data);
    for (int i = 0; i < kHeaderDifatEntries; ++i) take(headerView.U32(76 + 4 * i));

    // Further FAT sector numbers live in a chain of DIFAT sectors, each ending with a link.
    std::vector<bool> visited(sectorCount, false);
    quint32 difat = header.firstDifatSector;
    for (quint32 n = 0; n < header.difatSectorCount && difat <= cfb::kMaxRegularSector; ++n) {
        const QByteArray sector = Sector(difat);
        if (visited[difat]) ThrowDamaged("a sector chain loops back on itself.");
        visited[difat] = true;
        const ByteView view(sector);
        const int entries = header.sectorSize / 4 - 1;
        for (int i = 0; i < entries && view.Contains(4 * i, 4); ++i) take(view.U32(4 * i));
        difat = view.Contains(4 * entries, 4) ? view.U32(4 * entries) : cfb::kEndOfChain;
    }
    return sectors;
}

// A view is only valid while the data lives: the caller keeps the container alive with it.
QByteArray CompoundFile::Container::ReadChain(quint32 start, qint64 size, bool mayView) const {
    if (size > data.size()) ThrowDamaged("a stream is larger than the whole file.");
    if (size == 0) return {};
    const qint64 sectorSize = header.sectorSize;
    const std::vector<quint32> chain = fat.Follow(start, (size + sectorSize - 1) / sectorSize);
    if (mayView) {
        if (std::optional<QByteArray> view = View(chain, size)) return *view;
    }
    // Copied sector by sector into a buffer of the stream's size: appending grew it past the size
    // and made a temporary of every sector.
    QByteArray result(size, Qt::Uninitialized);
    qint64 filled = 0;
    for (quint32 sector : chain) {
        if (filled == size) break;
        if (sector >= sectorCount) ThrowDamaged("the file is truncated.");
        const qint64 offset = (qint64(sector) + 1) * sectorSize;
        const qint64 length = std::min({sectorSize, data.size() - offset, size - filled});
        std::memcpy(result.data() + filled, data.constData() + offset, static_cast<size_t>(length));
        filled += length;
    }
    if (filled < size) ThrowDamaged("the file is truncated.");
    return result;
}

// The file's own bytes when the chain's sectors follow each other and the file holds them all;
// nothing otherwise, and the stream is assembled (a short file is reported there).
std::optional<QByteArray> CompoundFile::Container::View(const std::vector<quint32>& chain, qint64 size) const {
    if (chain.empty() || size > qint64(chain.size()) * header.sectorSize) return std::nullopt;
    for (size_t i = 1; i < chain.size(); ++i) {
        if (chain[i] != chain[0] + i) return std::nullopt;
    }
    const qint64 offset = (qint64(chain.front()) + 1) * header.sectorSize;
    if (offset > data.size() || size > data.size() - offset) return std::nullopt;
    return QByteArray::fromRawData(data.constData() + offset, size);
}

QByteArray CompoundFile::Container::ReadWholeChain(quint32 start) const {
    QByteArray result;
    for (quint32 sector : fat.Follow(start, sectorCount)) result += Sector(sector);
    return result;
}

QByteArray CompoundFile::Container::ReadMiniChain(quint32 start, qint64 size) const {
    if (size > miniStream.size()) ThrowDamaged("a stream is larger than the space that holds it.");
    if (size == 0) return {};
    constexpr qint64 miniSectorSize = 1 << kMiniSectorShift;
    const std::vector<quint32> chain = miniFat.Follow(start, (size + miniSectorSize - 1) / miniSectorSize);
    QByteArray result;
    result.reserve(size);
    for (quint32 sector : chain) result += miniStream.mid(qint64(sector) * miniSectorSize, miniSectorSize);
    if (result.size() < size) ThrowDamaged("the file is truncated.");
    result.truncate(size);
    return result;
}

CompoundFile::CompoundFile(QByteArray data) : m_container(std::make_shared<const Container>(std::move(data))) {}

CompoundFile::CompoundFile(std::shared_ptr<const Container> container, int root)
    : m_container(std::move(container)), m_root(root) {}

CompoundFile CompoundFile::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file cannot be opened."));
    if (file.size() > limits::kMaxDocumentFile)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The file is too large."));
    return CompoundFile(file.readAll());
}

bool CompoundFile::LooksLikeCompoundFile(const QByteArray& data) {
    return data.startsWith(QByteArray::fromRawData(kSignature, 8));
}

int CompoundFile::FindEntry(const QString& path) const { return m_container->directory.Find(m_root, path); }

bool CompoundFile::HasStream(const QString& path) const {
    const int entry = FindEntry(path);
    return entry >= 0 && m_container->directory.Entry(entry).IsStream();
}

bool CompoundFile::HasStorage(const QString& path) const {
    const int entry = FindEntry(path);
    return entry >= 0 && m_container->directory.Entry(entry).IsStorage();
}

QByteArray CompoundFile::ReadEntry(int entry, bool mayView) const {
    const DirectoryEntry& stream = m_container->directory.Entry(entry);
    const qint64 size = static_cast<qint64>(std::min<quint64>(stream.size, quint64(limits::kMaxDocumentFile)));
    if (size < kMiniStreamCutoff) return m_container->ReadMiniChain(stream.startSector, size);
    return m_container->ReadChain(stream.startSector, size, mayView);
}

int CompoundFile::RequireStream(const QString& path) const {
    const int entry = FindEntry(path);
    if (entry < 0 || !m_container->directory.Entry(entry).IsStream())
        ThrowDamaged("the stream \"" + path.toStdString() + "\" is missing.");
    return entry;
}

std::optional<QByteArray> CompoundFile::TryReadStream(const QString& path) const {
    const int entry = FindEntry(path);
    if (entry < 0 || !m_container->directory.Entry(entry).IsStream()) return std::nullopt;
    return ReadEntry(entry, false);
}

QByteArray CompoundFile::ReadStream(const QString& path) const { return ReadEntry(RequireStream(path), false); }

CompoundStream CompoundFile::ReadStreamView(const QString& path) const {
    return CompoundStream(m_container, ReadEntry(RequireStream(path), true));
}

int CompoundFile::RequireStorage(const QString& path) const {
    const int entry = FindEntry(path);
    if (entry < 0 || !m_container->directory.Entry(entry).IsStorage())
        ThrowDamaged("the storage \"" + path.toStdString() + "\" is missing.");
    return entry;
}

std::vector<CompoundFile::Child> CompoundFile::Children(const QString& storagePath) const {
    const CompoundDirectory& directory = m_container->directory;
    std::vector<Child> children;
    for (int index : directory.Entry(RequireStorage(storagePath)).children) {
        const DirectoryEntry& entry = directory.Entry(index);
        children.push_back({entry.name, entry.IsStorage(), entry.IsStream() ? qint64(entry.size) : 0});
    }
    return children;
}

void CompoundFile::CollectStreams(int storage, const QString& prefix, QStringList& paths) const {
    const CompoundDirectory& directory = m_container->directory;
    for (int index : directory.Entry(storage).children) {
        const DirectoryEntry& entry = directory.Entry(index);
        if (entry.IsStream())
            paths.append(prefix + entry.name);
        else
            CollectStreams(index, prefix + entry.name + u'/', paths);  // depth bounded by the directory
    }
}

QStringList CompoundFile::StreamPaths() const {
    QStringList paths;
    CollectStreams(m_root, QString(), paths);
    return paths;
}

QByteArray CompoundFile::ClassId(const QString& storagePath) const {
    return m_container->directory.Entry(RequireStorage(storagePath)).classId;
}

CompoundFile CompoundFile::Storage(const QString& path) const {
    return CompoundFile(m_container, RequireStorage(path));
}

QByteArray CompoundFile::SaveStorage(const QString& path) const {
    const CompoundFile storage = Storage(path);
    CompoundFileWriter writer;
    writer.SetClassId(QString(), storage.ClassId());
    const CompoundDirectory& directory = m_container->directory;
    for (const QString& streamPath : storage.StreamPaths())
        writer.AddStream(streamPath, storage.ReadStream(streamPath));
    // Storages keep their class identifiers, which tell an object's server what it holds.
    std::vector<std::pair<int, QString>> storages{{storage.m_root, QString()}};
    while (!storages.empty()) {
        const auto [index, prefix] = storages.back();
        storages.pop_back();
        for (int child : directory.Entry(index).children) {
            const DirectoryEntry& entry = directory.Entry(child);
            if (!entry.IsStorage()) continue;
            writer.SetClassId(prefix + entry.name, entry.classId);
            storages.emplace_back(child, prefix + entry.name + u'/');
        }
    }
    return writer.Save();
}

}  // namespace engine
