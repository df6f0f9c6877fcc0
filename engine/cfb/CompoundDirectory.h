#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace engine {

struct DirectoryEntry {
    enum class Kind : quint8 { Unused = 0, Storage = 1, Stream = 2, Root = 5 };

    QString name;
    Kind kind = Kind::Unused;
    QByteArray classId;  // 16 bytes
    quint32 startSector = 0;
    quint64 size = 0;
    std::vector<int> children;  // storages only: entry numbers in the directory's own order

    bool IsStorage() const { return kind == Kind::Storage || kind == Kind::Root; }
    bool IsStream() const { return kind == Kind::Stream; }
};

// The directory of a compound file: its entries and, for every storage, the children found
// by walking the storage's red-black tree. The walk visits each entry at most once and
// nests storages no deeper than the engine's nesting limit, so a damaged tree cannot loop.
class CompoundDirectory {
public:
    CompoundDirectory() = default;
    // bytes: the whole directory stream. Throws DocumentError when it is damaged.
    CompoundDirectory(const QByteArray& bytes, bool sizesAre32Bit);

    static constexpr int kRoot = 0;

    const DirectoryEntry& Entry(int index) const { return m_entries[static_cast<size_t>(index)]; }
    // The entry at a '/'-separated path below a storage (names compared without regard to
    // case, as the format asks); -1 when there is none. An empty path is the storage itself.
    int Find(int storage, const QString& path) const;

private:
    void ReadEntries(const QByteArray& bytes, bool sizesAre32Bit);
    void LinkChildren();
    std::vector<int> WalkTree(quint32 treeRoot, std::vector<bool>& reached) const;
    int FindChild(int storage, const QString& name) const;

    std::vector<DirectoryEntry> m_entries;
    std::vector<quint32> m_left, m_right, m_child;  // raw tree links, used while linking
};

}  // namespace engine
