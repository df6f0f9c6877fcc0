#include "engine/ppt/PersistDirectory.h"

#include <set>

#include "engine/DocumentError.h"
#include "engine/UnsupportedFormat.h"
#include "engine/cfb/FileDamage.h"
#include "engine/ppt/PptRecords.h"

namespace engine::ppt {

namespace {
constexpr quint32 kEncryptedToken = 0xF3D1C4DF;
constexpr quint16 kPowerPoint97Version = 0x03F4;
constexpr qint64 kUserEditWithoutEncryption = 28;

[[noreturn]] void Damaged() { ThrowDamaged("the presentation's list of edits is invalid."); }
}  // namespace

PersistDirectory::PersistDirectory(const QByteArray& currentUser, const ByteView& document) {
    const Record user = RecordAt(ByteView(currentUser), 0);
    if (user.type != rt::kCurrentUserAtom) Damaged();
    if (user.data.U32(4) == kEncryptedToken)
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The presentation is encrypted."));
    if (user.data.U16(14) != kPowerPoint97Version) ThrowUnsupported(UnsupportedFormat::PowerPoint95);

    // Newest edit first; the chain ends at offset 0 and may not come back to an edit.
    std::set<qint64> visited;
    bool newest = true;
    for (qint64 offset = user.data.U32(8); visited.insert(offset).second;) {
        const Record edit = RecordAt(document, offset);
        if (edit.type != rt::kUserEditAtom) Damaged();
        if (edit.data.Size() > kUserEditWithoutEncryption)
            throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The presentation is encrypted."));
        if (newest) m_documentPersistId = edit.data.U32(16);
        newest = false;
        ReadDirectory(document, edit.data.U32(12));
        const qint64 previous = edit.data.U32(8);
        if (previous == 0) break;
        offset = previous;
    }
}

void PersistDirectory::ReadDirectory(const ByteView& document, qint64 offset) {
    const Record directory = RecordAt(document, offset);
    if (directory.type != rt::kPersistDirectoryAtom) Damaged();
    const ByteView& data = directory.data;
    for (qint64 at = 0; at + 4 <= data.Size();) {
        const quint32 entry = data.U32(at);
        const quint32 firstId = entry & 0xFFFFF;
        const qint64 count = entry >> 20;
        at += 4;
        for (qint64 i = 0; i < count; ++i, at += 4)
            m_offsets.emplace(firstId + static_cast<quint32>(i), data.U32(at));  // earlier (newer) entries stay
    }
}

std::optional<qint64> PersistDirectory::Offset(quint32 persistId) const {
    const auto found = m_offsets.find(persistId);
    if (found == m_offsets.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine::ppt
