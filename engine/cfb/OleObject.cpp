#include "engine/cfb/OleObject.h"

#include "engine/DocumentError.h"
#include "engine/cfb/ByteView.h"

namespace engine {

namespace {
constexpr qint64 kCompObjHeaderSize = 28;
constexpr qint64 kCompObjClassIdOffset = 12;  // in the header
constexpr quint32 kMaxProgIdBytes = 256;      // ProgIDs are at most 39 characters
constexpr quint32 kStandardFormatMarkers[] = {0xFFFFFFFF, 0xFFFFFFFE};

// A length-prefixed ANSI string; returns the offset after it.
qint64 ReadAnsiString(const ByteView& view, qint64 offset, QString* text = nullptr) {
    const quint32 length = view.U32(offset);
    if (!view.Contains(offset + 4, length))
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The object's class name is damaged."));
    if (text && length <= kMaxProgIdBytes) {
        const QByteArray bytes = view.Bytes(offset + 4, length);
        *text = QString::fromLatin1(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
    }
    return offset + 4 + length;
}

// The classes the counters read, for CompObj streams that give the class identifier but no
// ProgID, as LibreOffice writes them.
struct KnownClass {
    const char* classId;
    const char* progId;
};
constexpr KnownClass kKnownClasses[] = {
    {"{00020906-0000-0000-C000-000000000046}", "Word.Document.8"},
    {"{00020900-0000-0000-C000-000000000046}", "Word.Document.6"},
    {"{F4754C9B-64F5-4B40-8AF4-679732AC0607}", "Word.Document.12"},
    {"{18A06B6B-2F3F-4E2B-A611-52BE631B2D22}", "Word.DocumentMacroEnabled.12"},
    {"{00020820-0000-0000-C000-000000000046}", "Excel.Sheet.8"},
    {"{00020810-0000-0000-C000-000000000046}", "Excel.Sheet.5"},
    {"{00020830-0000-0000-C000-000000000046}", "Excel.Sheet.12"},
    {"{64818D10-4F9B-11CF-86EA-00AA00B929E8}", "PowerPoint.Show.8"},
    {"{CF4F55F4-8F87-4D47-80BB-5808164BB3F8}", "PowerPoint.Show.12"},
};

// A class identifier in its registry form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
QString ClassIdAt(const ByteView& view, qint64 offset) {
    const QByteArray bytes = view.Bytes(offset, 16);
    const auto hex = [&bytes](std::initializer_list<int> indexes) {
        QByteArray digits;
        for (const int index : indexes) digits += QByteArray(1, bytes[index]).toHex().toUpper();
        return QString::fromLatin1(digits);
    };
    // The first three groups are little-endian numbers, the last two plain bytes.
    return u'{' + hex({3, 2, 1, 0}) + u'-' + hex({5, 4}) + u'-' + hex({7, 6}) + u'-' + hex({8, 9}) + u'-' +
           hex({10, 11, 12, 13, 14, 15}) + u'}';
}

QString ProgIdOfClass(const QString& classId) {
    for (const KnownClass& known : kKnownClasses) {
        if (classId == QLatin1String(known.classId)) return QString::fromLatin1(known.progId);
    }
    return {};
}
}  // namespace

QString CompObjProgId(const CompoundFile& objectStorage) {
    const std::optional<QByteArray> stream = objectStorage.TryReadStream(QStringLiteral("\001CompObj"));
    if (!stream) return {};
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
        progId = progId.trimmed();
        return progId.isEmpty() ? ProgIdOfClass(ClassIdAt(view, kCompObjClassIdOffset)) : progId;
    } catch (const DocumentError&) {
        return {};
    }
}

EmbeddedObjectPtr EmbeddedObjectFromStorage(const CompoundFile& objectStorage, const QString& fallbackProgId) {
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = CompObjProgId(objectStorage);
    if (object->progId.isEmpty()) object->progId = fallbackProgId;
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
