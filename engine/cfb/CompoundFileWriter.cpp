#include "engine/cfb/CompoundFileWriter.h"

#include <QStringList>
#include <QtEndian>
#include <algorithm>

#include "engine/DocumentError.h"
#include "engine/cfb/AllocationTable.h"

namespace engine {

namespace {
constexpr int kSectorSize = 512;
constexpr int kMiniSectorSize = 64;
constexpr int kMiniStreamCutoff = 4096;
constexpr int kLinksPerSector = kSectorSize / 4;
constexpr int kHeaderDifatEntries = 109;
constexpr int kEntrySize = 128;

void PutU16(QByteArray& bytes, int offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); }
void PutU32(QByteArray& bytes, int offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }
void PutU64(QByteArray& bytes, int offset, quint64 value) { qToLittleEndian(value, bytes.data() + offset); }

QByteArray Padded(QByteArray bytes, int unit) {
    const qint64 rest = bytes.size() % unit;
    if (rest) bytes.append(unit - rest, '\0');
    return bytes;
}

QByteArray LinksBytes(const std::vector<quint32>& links) {
    QByteArray bytes(static_cast<qsizetype>(links.size() * 4), '\0');
    for (size_t i = 0; i < links.size(); ++i) PutU32(bytes, static_cast<int>(4 * i), links[i]);
    return bytes;
}

// Sequential allocation of sectors, each run chained in its table.
class ChainAllocator {
public:
    explicit ChainAllocator(int sectorSize) : m_sectorSize(sectorSize) {}
    quint32 Allocate(qint64 bytes, quint32 lastLink = cfb::kEndOfChain) {
        const qint64 count = (bytes + m_sectorSize - 1) / m_sectorSize;
        if (count == 0) return cfb::kEndOfChain;
        const auto start = static_cast<quint32>(m_links.size());
        for (qint64 i = 1; i < count; ++i) m_links.push_back(static_cast<quint32>(m_links.size() + 1));
        m_links.push_back(lastLink);
        return start;
    }
    void Mark(qint64 count, quint32 value) { m_links.insert(m_links.end(), static_cast<size_t>(count), value); }
    std::vector<quint32>& Links() { return m_links; }
    quint32 Size() const { return static_cast<quint32>(m_links.size()); }

private:
    int m_sectorSize;
    std::vector<quint32> m_links;
};

// Directory order of the format: shorter names first, then by upper-cased name.
bool NameLess(const QString& a, const QString& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

struct FlatEntry {
    QString name;
    quint8 kind = 0;
    QByteArray classId;
    quint32 left = cfb::kNoStream;
    quint32 right = cfb::kNoStream;
    quint32 child = cfb::kNoStream;
    quint32 start = cfb::kEndOfChain;
    quint64 size = 0;
    const QByteArray* data = nullptr;
};

QByteArray EntryBytes(const FlatEntry& entry) {
    QByteArray bytes(kEntrySize, '\0');
    const QString name = entry.name.left(31);
    for (int i = 0; i < name.size(); ++i) PutU16(bytes, 2 * i, name[i].unicode());
    PutU16(bytes, 64, entry.kind ? static_cast<quint16>(2 * (name.size() + 1)) : 0);
    bytes[66] = static_cast<char>(entry.kind);
    bytes[67] = 1;  // black: a balanced tree coloured black is all a reader needs
    PutU32(bytes, 68, entry.left);
    PutU32(bytes, 72, entry.right);
    PutU32(bytes, 76, entry.child);
    if (entry.classId.size() == 16) bytes.replace(80, 16, entry.classId);
    PutU32(bytes, 116, entry.start);
    PutU64(bytes, 120, entry.size);
    return bytes;
}

class DirectoryFlattener {
public:
    std::vector<FlatEntry> entries;

    template <typename NodeT>
    void Flatten(const NodeT& root) {
        entries.push_back(Entry(QStringLiteral("Root Entry"), 5, root.classId));
        AddChildren(root, 0);
    }

private:
    static FlatEntry Entry(const QString& name, quint8 kind, const QByteArray& classId) {
        FlatEntry entry;
        entry.name = name;
        entry.kind = kind;
        entry.classId = classId;
        return entry;
    }

    template <typename NodeT>
    void AddChildren(const NodeT& storage, size_t storageIndex) {
        std::vector<const NodeT*> sorted;
        for (const NodeT& child : storage.children) sorted.push_back(&child);
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return NameLess(a->name, b->name); });
        const auto first = static_cast<quint32>(entries.size());
        for (const NodeT* child : sorted) {
            FlatEntry entry = Entry(child->name, child->isStorage ? 1 : 2, child->classId);
            entry.size = child->isStorage ? 0 : static_cast<quint64>(child->data.size());
            entry.data = child->isStorage ? nullptr : &child->data;
            entries.push_back(entry);
        }
        entries[storageIndex].child = Balance(first, first + static_cast<quint32>(sorted.size()));
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (sorted[i]->isStorage) AddChildren(*sorted[i], first + i);
        }
    }

    quint32 Balance(quint32 begin, quint32 end) {
        if (begin >= end) return cfb::kNoStream;
        const quint32 middle = begin + (end - begin) / 2;
        entries[middle].left = Balance(begin, middle);
        entries[middle].right = Balance(middle + 1, end);
        return middle;
    }
};
}  // namespace

CompoundFileWriter::CompoundFileWriter() { m_root.name = QStringLiteral("Root Entry"); }

CompoundFileWriter::Node& CompoundFileWriter::StorageAt(const QString& path) {
    Node* current = &m_root;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        auto found = std::find_if(current->children.begin(), current->children.end(),
                                  [&](const Node& n) { return n.name.compare(part, Qt::CaseInsensitive) == 0; });
        if (found == current->children.end()) {
            Node storage;
            storage.name = part;
            current->children.push_back(std::move(storage));
            found = current->children.end() - 1;
        }
        if (!found->isStorage)
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "A stream cannot hold other streams."));
        current = &*found;
    }
    return *current;
}

void CompoundFileWriter::AddStorage(const QString& path) { StorageAt(path); }

void CompoundFileWriter::SetClassId(const QString& storagePath, const QByteArray& classId) {
    StorageAt(storagePath).classId = classId;
}

void CompoundFileWriter::AddStream(const QString& path, const QByteArray& data) {
    const int slash = path.lastIndexOf(u'/');
    Node& storage = StorageAt(slash < 0 ? QString() : path.left(slash));
    Node stream;
    stream.name = path.mid(slash + 1);
    stream.isStorage = false;
    stream.data = data;
    auto existing = std::find_if(storage.children.begin(), storage.children.end(),
                                 [&](const Node& n) { return n.name.compare(stream.name, Qt::CaseInsensitive) == 0; });
    if (existing != storage.children.end())
        *existing = std::move(stream);
    else
        storage.children.push_back(std::move(stream));
}

QByteArray CompoundFileWriter::Save() const {
    DirectoryFlattener directory;
    directory.Flatten(m_root);
    std::vector<FlatEntry>& entries = directory.entries;

    ChainAllocator sectors(kSectorSize);
    ChainAllocator miniSectors(kMiniSectorSize);
    QByteArray body;
    QByteArray miniStream;
    for (FlatEntry& entry : entries) {
        if (entry.kind != 2) continue;
        if (entry.size < kMiniStreamCutoff) {
            entry.start = miniSectors.Allocate(static_cast<qint64>(entry.size));
            miniStream += Padded(*entry.data, kMiniSectorSize);
        } else {
            entry.start = sectors.Allocate(static_cast<qint64>(entry.size));
            body += Padded(*entry.data, kSectorSize);
        }
    }
    entries[0].start = sectors.Allocate(miniStream.size());
    entries[0].size = static_cast<quint64>(miniStream.size());
    body += Padded(miniStream, kSectorSize);

    const QByteArray miniFat = Padded(LinksBytes(miniSectors.Links()), kSectorSize);
    const quint32 firstMiniFat = sectors.Allocate(miniFat.size());
    body += miniFat;

    QByteArray directoryBytes;
    for (const FlatEntry& entry : entries) directoryBytes += EntryBytes(entry);
    directoryBytes = Padded(directoryBytes, kSectorSize);
    const quint32 firstDirectory = sectors.Allocate(directoryBytes.size());
    body += directoryBytes;

    // The FAT must also describe its own sectors and those of the DIFAT.
    qint64 fatCount = 1;
    qint64 difatCount = 0;
    for (;;) {
        difatCount =
            std::max<qint64>(0, (fatCount - kHeaderDifatEntries + kLinksPerSector - 2) / (kLinksPerSector - 1));
        if (fatCount * kLinksPerSector >= sectors.Size() + fatCount + difatCount) break;
        ++fatCount;
    }
    const quint32 firstFat = sectors.Size();
    sectors.Mark(fatCount, cfb::kFatSector);
    const quint32 firstDifat = difatCount ? sectors.Size() : cfb::kEndOfChain;
    sectors.Mark(difatCount, cfb::kDifatSector);
    std::vector<quint32> fatLinks = sectors.Links();
    fatLinks.resize(static_cast<size_t>(fatCount * kLinksPerSector), cfb::kFreeSector);
    body += LinksBytes(fatLinks);

    std::vector<quint32> difat(static_cast<size_t>(kHeaderDifatEntries + difatCount * (kLinksPerSector - 1)),
                               cfb::kFreeSector);
    for (qint64 i = 0; i < fatCount; ++i) difat[static_cast<size_t>(i)] = firstFat + static_cast<quint32>(i);
    for (qint64 d = 0; d < difatCount; ++d) {
        std::vector<quint32> sector(difat.begin() + kHeaderDifatEntries + d * (kLinksPerSector - 1),
                                    difat.begin() + kHeaderDifatEntries + (d + 1) * (kLinksPerSector - 1));
        sector.push_back(d + 1 < difatCount ? firstDifat + static_cast<quint32>(d + 1) : cfb::kEndOfChain);
        body += LinksBytes(sector);
    }

    QByteArray header(kSectorSize, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    PutU16(header, 24, 0x003E);
    PutU16(header, 26, 3);
    PutU16(header, 28, 0xFFFE);
    PutU16(header, 30, 9);
    PutU16(header, 32, 6);
    PutU32(header, 44, static_cast<quint32>(fatCount));
    PutU32(header, 48, firstDirectory);
    PutU32(header, 56, kMiniStreamCutoff);
    PutU32(header, 60, firstMiniFat);
    PutU32(header, 64, static_cast<quint32>(miniFat.size() / kSectorSize));
    PutU32(header, 68, firstDifat);
    PutU32(header, 72, static_cast<quint32>(difatCount));
    for (int i = 0; i < kHeaderDifatEntries; ++i) PutU32(header, 76 + 4 * i, difat[static_cast<size_t>(i)]);
    return header + body;
}

}  // namespace engine
