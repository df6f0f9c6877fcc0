#pragma once
#include <QByteArray>
#include <vector>

#include "engine/cfb/ByteView.h"

namespace engine::xls {

// Record types of the BIFF8 (and BIFF5) workbook stream that the reader looks at.
namespace record {
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kNote = 0x001C;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kObj = 0x005D;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kTxo = 0x01B6;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kString = 0x0207;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kBof = 0x0809;
}  // namespace record

// The BOF records of BIFF2, BIFF3 and BIFF4 (Excel 2.x to 4.0), whose streams no reader reads.
constexpr bool IsOldBof(quint16 type) { return type == 0x0009 || type == 0x0209 || type == 0x0409; }

struct BiffRecord {
    quint16 type = 0;
    qint64 offset = 0;  // of the record header in the stream
    ByteView data;
};

// Walks the records of a workbook stream. A record that claims to run past the end of the
// stream ends the walk with DocumentError.
class BiffReader {
public:
    explicit BiffReader(const QByteArray& stream) : m_stream(stream) {}

    bool Next();  // false at the end of the stream
    const BiffRecord& Current() const { return m_current; }
    // The current record's data followed by that of the CONTINUE records after it, which
    // the walk then passes over.
    std::vector<ByteView> TakeContinued();
    void Seek(qint64 offset) { m_next = offset; }

private:
    std::optional<BiffRecord> ReadAt(qint64 offset) const;

    ByteView m_stream;
    qint64 m_next = 0;
    BiffRecord m_current;
};

}  // namespace engine::xls
