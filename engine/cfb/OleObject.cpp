#include "engine/cfb/OleObject.h"

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"

namespace engine {

namespace {
constexpr qint64 kCompObjHeaderSize = 28;
constexpr quint32 kMaxProgIdBytes = 256;  // ProgIDs are at most 39 characters
constexpr quint32 kStandardFormatMarkers[] = {0xFFFFFFFF, 0xFFFFFFFE};

// A length-prefixed ANSI string; returns the offset after it.
qint64 ReadAnsiString(const ByteView& view, qint64 offset, QString* text = nullptr)
{
    const quint32 length = view.U32(offset);
    if (!view.Contains(offset + 4, length))
        throw DocumentError("The object's class name is damaged.");
    if (text && length <= kMaxProgIdBytes) {
        const QByteArray bytes = view.Bytes(offset + 4, length);
        *text = QString::fromLatin1(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
    }
    return offset + 4 + length;
}
}  // namespace

QString CompObjProgId(const CompoundFile& objectStorage)
{
    const std::optional<QByteArray> stream = objectStorage.TryReadStream(QStringLiteral("\001CompObj"));
    if (!stream)
        return {};
    try {
        const ByteView view(*stream);
        qint64 offset = ReadAnsiString(view, kCompObjHeaderSize);  // user type, such as "Microsoft Word Document"
        const quint32 marker = view.U32(offset);
        if (marker == kStandardFormatMarkers[0] || marker == kStandardFormatMarkers[1])
            offset += 8;
        else
            offset = ReadAnsiString(view, offset);  // clipboard format name, or nothing when 0
        QString progId;
        ReadAnsiString(view, offset, &progId);
        return progId.trimmed();
    } catch (const DocumentError&) {
        return {};
    }
}

EmbeddedObjectPtr EmbeddedObjectFromStorage(const CompoundFile& objectStorage, const QString& fallbackProgId)
{
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = CompObjProgId(objectStorage);
    if (object->progId.isEmpty())
        object->progId = fallbackProgId;
    try {
        if (std::optional<QByteArray> package = objectStorage.TryReadStream(QStringLiteral("Package")))
            object->data = std::move(*package);
        else
            object->data = objectStorage.SaveStorage();
    } catch (const DocumentError&) {
        // A damaged object stays without data, like one whose server is missing: the
        // document around it can still be counted.
        object->data.clear();
    }
    return object;
}

}  // namespace engine
