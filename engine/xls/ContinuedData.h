#pragma once
#include <QString>
#include <vector>

#include "engine/cfb/ByteView.h"

namespace engine::xls {

// Reads across a record and its CONTINUE records as if they were one, except for text: a
// string's characters that go on in the next record start there with a new flags byte
// saying whether they are 8-bit or 16-bit. Reading past the last record throws
// DocumentError.
class ContinuedData {
public:
    explicit ContinuedData(std::vector<ByteView> parts) : m_parts(std::move(parts)) {}

    bool AtEnd();
    quint8 U8();
    quint16 U16();
    quint32 U32();
    void Skip(qint64 count);
    // count characters, the first of them 16-bit when highByte is set.
    QString Characters(qint64 count, bool highByte);
    // A string with a 16-bit length and a flags byte, possibly with formatting runs and
    // phonetic data (XLUnicodeRichExtendedString, of which XLUnicodeString is the plain form).
    QString RichString();

private:
    const ByteView& Part();  // the part holding the next byte
    qint64 Available();

    std::vector<ByteView> m_parts;
    size_t m_part = 0;
    qint64 m_offset = 0;
};

}  // namespace engine::xls
