#include "engine/ppt/PptRecords.h"

#include <QString>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::ppt {

namespace {
constexpr qint64 kHeaderSize = 8;
}

Record RecordAt(const ByteView& view, qint64 offset) {
    if (!view.Contains(offset, kHeaderSize)) ThrowDamaged("a presentation record lies outside its stream.");
    Record record;
    const quint16 versionAndInstance = view.U16(offset);
    record.instance = versionAndInstance >> 4;
    record.type = view.U16(offset + 2);
    const qint64 length = view.U32(offset + 4);
    if (!view.Contains(offset + kHeaderSize, length))
        ThrowDamaged("a presentation record runs past the end of its container.");
    record.data = view.Sub(offset + kHeaderSize, length);
    return record;
}

std::vector<Record> Children(const Record& container) {
    std::vector<Record> children;
    for (qint64 offset = 0; offset + kHeaderSize <= container.data.Size();) {
        children.push_back(RecordAt(container.data, offset));
        offset += kHeaderSize + children.back().data.Size();
    }
    return children;
}

const Record* FindChild(const std::vector<Record>& children, quint16 type, int instance) {
    for (const Record& child : children) {
        if (child.type == type && (instance < 0 || child.instance == instance)) return &child;
    }
    return nullptr;
}

QString TextOfAtom(const Record& atom) {
    QString text;
    const ByteView& data = atom.data;
    if (atom.type == rt::kTextCharsAtom || atom.type == rt::kCString) {
        text.reserve(data.Size() / 2);
        for (qint64 i = 0; i + 1 < data.Size(); i += 2) text.append(QChar(data.U16(i)));
    } else if (atom.type == rt::kTextBytesAtom) {
        text = QString::fromLatin1(data.Data(), data.Size());
    }
    return text;
}

}  // namespace engine::ppt
