#include "engine/ppt/ExternalObjects.h"

#include <zlib.h>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/cfb/FileDamage.h"
#include "engine/cfb/OleObject.h"

namespace engine::ppt {

namespace {
constexpr int kProgIdInstance = 2;
constexpr quint16 kCompressedInstance = 1;

// The storage bytes of an ExOleObjStg record, inflated when compressed. The inflated size is
// bounded by the engine's limits, absolutely and relative to the stored size.
QByteArray StorageBytes(const Record& storage) {
    if (storage.instance != kCompressedInstance) return storage.data.Bytes(0, storage.data.Size());
    const qint64 size = storage.data.U32(0);
    const qint64 compressed = storage.data.Size() - 4;
    if (size > limits::kMaxPartSize || size > compressed * limits::kMaxCompressionRatio)
        ThrowDamaged("an embedded object is too large.");
    QByteArray inflated(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                   reinterpret_cast<const Bytef*>(storage.data.Data() + 4), static_cast<uLong>(compressed)) != Z_OK)
        ThrowDamaged("an embedded object cannot be unpacked.");
    inflated.truncate(static_cast<qsizetype>(length));
    return inflated;
}
}  // namespace

ExternalObjects::ExternalObjects(const Record& exObjList, const ByteView& document, const PersistDirectory& persists) {
    for (const Record& child : Children(exObjList)) {
        if (child.type != rt::kExOleEmbed && child.type != rt::kExOleLink) continue;
        const std::vector<Record> parts = Children(child);
        const Record* atom = FindChild(parts, rt::kExOleObjAtom);
        if (atom) m_objects[atom->data.U32(8)] = ReadObject(child, child.type == rt::kExOleLink, document, persists);
    }
}

EmbeddedObjectPtr ExternalObjects::ReadObject(const Record& container, bool linked, const ByteView& document,
                                              const PersistDirectory& persists) const {
    const std::vector<Record> parts = Children(container);
    const Record* progIdRecord = FindChild(parts, rt::kCString, kProgIdInstance);
    const QString progId = progIdRecord ? TextOfAtom({rt::kTextCharsAtom, 0, progIdRecord->data}) : QString();
    const std::optional<qint64> offset = persists.Offset(FindChild(parts, rt::kExOleObjAtom)->data.U32(16));
    if (!linked && offset) {
        // A damaged object stays without data; the slides around it can still be counted.
        try {
            const Record storage = RecordAt(document, *offset);
            if (storage.type == rt::kExOleObjStg)
                return EmbeddedObjectFromStorage(CompoundFile(StorageBytes(storage)), progId);
        } catch (const DocumentError&) {
        }
    }
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = progId;
    object->linked = linked;
    return object;
}

EmbeddedObjectPtr ExternalObjects::Find(quint32 id) const {
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

}  // namespace engine::ppt
