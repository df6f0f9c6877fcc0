#include "engine/xls/ContinuedData.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::xls {

namespace {
constexpr quint8 kHighByte = 0x01;
constexpr quint8 kPhonetic = 0x04;
constexpr quint8 kRich = 0x08;

[[noreturn]] void PastTheEnd() { ThrowDamaged("a workbook record is shorter than its content."); }
}  // namespace

qint64 ContinuedData::Available() {
    while (m_part < m_parts.size() && m_offset >= m_parts[m_part].Size()) {
        ++m_part;
        m_offset = 0;
    }
    return m_part < m_parts.size() ? m_parts[m_part].Size() - m_offset : 0;
}

bool ContinuedData::AtEnd() { return Available() == 0; }

const ByteView& ContinuedData::Part() {
    if (Available() == 0) PastTheEnd();
    return m_parts[m_part];
}

quint8 ContinuedData::U8() {
    const quint8 value = Part().U8(m_offset);
    ++m_offset;
    return value;
}

quint16 ContinuedData::U16() {
    const quint16 low = U8();
    return static_cast<quint16>(low | (U8() << 8));
}

quint32 ContinuedData::U32() {
    const quint32 low = U16();
    return low | (quint32(U16()) << 16);
}

void ContinuedData::Skip(qint64 count) {
    while (count > 0) {
        const qint64 step = qMin(count, Available());
        if (step == 0) PastTheEnd();
        m_offset += step;
        count -= step;
    }
}

QString ContinuedData::Characters(qint64 count, bool highByte) {
    QString text;
    while (count > 0) {
        if (m_part >= m_parts.size()) PastTheEnd();
        if (m_offset >= m_parts[m_part].Size()) {
            // The characters go on in the next record, which restates their width.
            if (++m_part >= m_parts.size()) PastTheEnd();
            highByte = m_parts[m_part].U8(0) & kHighByte;
            m_offset = 1;
            continue;
        }
        const ByteView& part = m_parts[m_part];
        const qint64 width = highByte ? 2 : 1;
        const qint64 here = qMin(count, (part.Size() - m_offset) / width);
        if (here == 0) PastTheEnd();  // half a character at the end of a record
        for (qint64 i = 0; i < here; ++i)
            text.append(QChar(highByte ? part.U16(m_offset + 2 * i) : part.U8(m_offset + i)));
        m_offset += here * width;
        count -= here;
    }
    return text;
}

QString ContinuedData::RichString() {
    const quint16 count = U16();
    const quint8 flags = U8();
    const qint64 runs = (flags & kRich) ? U16() : 0;
    const qint64 phonetic = (flags & kPhonetic) ? U32() : 0;
    QString text = Characters(count, flags & kHighByte);
    Skip(4 * runs + phonetic);
    return text;
}

}  // namespace engine::xls
