#include "engine/cfb/CompoundDirectory.h"

#include <QStringList>
#include <deque>
#include <utility>

#include "engine/DocumentError.h"
#include "engine/cfb/AllocationTable.h"
#include "engine/cfb/ByteView.h"
#include "engine/cfb/FileDamage.h"

namespace engine {

namespace {
constexpr int kEntrySize = 128;
constexpr int kMaxNameChars = 31;  // 32 UTF-16 units including the terminating zero

QString EntryName(const ByteView& entry) {
    const int lengthInBytes = entry.U16(64);
    const int chars = qBound(0, lengthInBytes / 2 - 1, kMaxNameChars);
    QString name;
    name.reserve(chars);
    for (int i = 0; i < chars; ++i) {
        const QChar c(entry.U16(2 * i));
        if (c.isNull()) break;
        name.append(c);
    }
    return name;
}

}  // namespace

CompoundDirectory::CompoundDirectory(const QByteArray& bytes, bool sizesAre32Bit) {
    ReadEntries(bytes, sizesAre32Bit);
    LinkChildren();
    m_left.clear();
    m_right.clear();
    m_child.clear();
}

void CompoundDirectory::ReadEntries(const QByteArray& bytes, bool sizesAre32Bit) {
    const ByteView view(bytes);
    const qint64 count = view.Size() / kEntrySize;
    if (count == 0) ThrowDamaged("the compound file has no directory.");
    m_entries.resize(static_cast<size_t>(count));
    // Unused entries keep empty links, whatever bytes they hold.
    m_left.assign(m_entries.size(), cfb::kNoStream);
    m_right.assign(m_entries.size(), cfb::kNoStream);
    m_child.assign(m_entries.size(), cfb::kNoStream);
    for (qint64 i = 0; i < count; ++i) {
        const ByteView raw = view.Sub(i * kEntrySize, kEntrySize);
        DirectoryEntry& entry = m_entries[static_cast<size_t>(i)];
        const quint8 kind = raw.U8(66);
        entry.kind = (kind == 1 || kind == 2 || kind == 5) ? static_cast<DirectoryEntry::Kind>(kind)
                                                           : DirectoryEntry::Kind::Unused;
        if (entry.kind == DirectoryEntry::Kind::Unused) continue;
        entry.name = EntryName(raw);
        m_left[i] = raw.U32(68);
        m_right[i] = raw.U32(72);
        m_child[i] = raw.U32(76);
        entry.classId = raw.Bytes(80, 16);
        entry.startSector = raw.U32(116);
        // Version 3 files may leave garbage in the high half of the size.
        entry.size = sizesAre32Bit ? raw.U32(120) : raw.U64(120);
    }
    if (m_entries[kRoot].kind != DirectoryEntry::Kind::Root) ThrowDamaged("the compound file has no root storage.");
}

void CompoundDirectory::LinkChildren() {
    std::vector<bool> reached(m_entries.size(), false);
    reached[kRoot] = true;
    std::deque<std::pair<int, int>> storages{{kRoot, 0}};  // entry, nesting depth
    while (!storages.empty()) {
        const auto [storage, depth] = storages.front();
        storages.pop_front();
        if (depth > limits::kMaxNesting) ThrowDamaged("its storages are nested too deeply.");
        std::vector<int> children = WalkTree(m_child[storage], reached);
        for (int child : children) {
            if (m_entries[child].kind == DirectoryEntry::Kind::Root)
                ThrowDamaged("the directory holds a second root storage.");
            if (m_entries[child].IsStorage()) storages.emplace_back(child, depth + 1);
        }
        m_entries[storage].children = std::move(children);
    }
}

std::vector<int> CompoundDirectory::WalkTree(quint32 treeRoot, std::vector<bool>& reached) const {
    // In-order walk with an explicit stack: a degenerate tree is as deep as the directory.
    std::vector<int> result;
    std::vector<quint32> stack;
    quint32 node = treeRoot;
    while (node != cfb::kNoStream || !stack.empty()) {
        while (node != cfb::kNoStream) {
            if (node >= m_entries.size()) ThrowDamaged("a directory entry points past the end of the directory.");
            if (reached[node]) ThrowDamaged("the directory refers to the same entry twice.");
            reached[node] = true;
            stack.push_back(node);
            node = m_left[node];
        }
        node = stack.back();
        stack.pop_back();
        if (m_entries[node].kind != DirectoryEntry::Kind::Unused) result.push_back(static_cast<int>(node));
        node = m_right[node];
    }
    return result;
}

int CompoundDirectory::FindChild(int storage, const QString& name) const {
    for (int child : m_entries[storage].children) {
        if (m_entries[child].name.compare(name, Qt::CaseInsensitive) == 0) return child;
    }
    return -1;
}

int CompoundDirectory::Find(int storage, const QString& path) const {
    int current = storage;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!m_entries[current].IsStorage()) return -1;
        current = FindChild(current, part);
        if (current < 0) return -1;
    }
    return current;
}

}  // namespace engine
