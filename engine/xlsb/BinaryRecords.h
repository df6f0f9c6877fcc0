#pragma once
#include <QByteArray>
#include <QString>

#include "engine/cfb/ByteView.h"

namespace engine::xlsb {

// Record types of the binary workbook parts that the reader looks at.
namespace record {
constexpr quint32 kRowHeader = 0;
constexpr quint32 kCellRk = 2;
constexpr quint32 kCellError = 3;
constexpr quint32 kCellBool = 4;
constexpr quint32 kCellReal = 5;
constexpr quint32 kCellString = 6;
constexpr quint32 kCellSharedString = 7;
constexpr quint32 kFormulaString = 8;
constexpr quint32 kFormulaNumber = 9;
constexpr quint32 kFormulaBool = 10;
constexpr quint32 kFormulaError = 11;
constexpr quint32 kSharedStringItem = 19;
constexpr quint32 kSheetEntry = 156;  // BrtBundleSh
constexpr quint32 kDrawing = 550;
constexpr quint32 kBeginComment = 635;
constexpr quint32 kCommentText = 637;
}  // namespace record

struct BinaryRecord {
    quint32 type = 0;
    ByteView data;
};

// Walks the records of a binary part: each a type and a size of variable length (7 bits a
// byte, the high bit saying another byte follows), then the data. A record that claims to
// run past the end of its part ends the walk with DocumentError.
class BinaryRecords {
public:
    explicit BinaryRecords(const QByteArray& part) : m_part(part) {}

    bool Next();  // false at the end of the part
    const BinaryRecord& Current() const { return m_current; }

private:
    quint32 VariableNumber(int maxBytes);

    ByteView m_part;
    qint64 m_next = 0;
    BinaryRecord m_current;
};

// Reads the fields of one record in order; reading past its end throws DocumentError.
class RecordFields {
public:
    explicit RecordFields(const ByteView& data, qint64 offset = 0) : m_data(data), m_offset(offset) {}

    quint8 U8() { return m_data.U8(Advance(1)); }
    quint32 U32() { return m_data.U32(Advance(4)); }
    double F64() { return m_data.F64(Advance(8)); }
    void Skip(qint64 count) { Advance(count); }
    bool AtEnd() const { return m_offset == m_data.Size(); }
    // A 32-bit character count and as many UTF-16 characters (XLWideString); the nullable
    // form's count 0xFFFFFFFF gives an empty text.
    QString WideString();
    // A flags byte and a wide string, with formatting runs and phonetic data after it that
    // the text does not need (RichStr).
    QString RichString();

private:
    qint64 Advance(qint64 count);

    ByteView m_data;
    qint64 m_offset = 0;
};

}  // namespace engine::xlsb
