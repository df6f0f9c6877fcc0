#include "engine/xlsb/BinaryRecords.h"

#include "engine/cfb/FileDamage.h"

namespace engine::xlsb {

namespace {
constexpr int kMaxTypeBytes = 2;
constexpr int kMaxSizeBytes = 4;
constexpr quint32 kNullString = 0xFFFFFFFF;
}  // namespace

quint32 BinaryRecords::VariableNumber(int maxBytes) {
    quint32 value = 0;
    for (int i = 0; i < maxBytes; ++i) {
        if (!m_part.Contains(m_next, 1)) ThrowDamaged("a workbook record is cut short.");
        const quint8 byte = m_part.U8(m_next++);
        value |= quint32(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) return value;
    }
    return value;
}

bool BinaryRecords::Next() {
    if (m_next >= m_part.Size()) return false;
    m_current.type = VariableNumber(kMaxTypeBytes);
    const qint64 size = VariableNumber(kMaxSizeBytes);
    if (!m_part.Contains(m_next, size)) ThrowDamaged("a workbook record runs past the end of its part.");
    m_current.data = m_part.Sub(m_next, size);
    m_next += size;
    return true;
}

qint64 RecordFields::Advance(qint64 count) {
    if (!m_data.Contains(m_offset, count)) ThrowDamaged("a workbook record is shorter than its content.");
    const qint64 at = m_offset;
    m_offset += count;
    return at;
}

QString RecordFields::WideString() {
    const quint32 count = U32();
    if (count == kNullString) return QString();
    // Checked before the multiplication can overflow: a count past the record is damage.
    if (count > quint32(m_data.Size())) ThrowDamaged("a workbook record is shorter than its content.");
    const qint64 at = Advance(2 * qint64(count));
    QString text(count, Qt::Uninitialized);
    QChar* out = text.data();
    for (quint32 i = 0; i < count; ++i) out[i] = QChar(m_data.U16(at + 2 * i));
    return text;
}

QString RecordFields::RichString() {
    Skip(1);  // whether runs and phonetic text follow the string
    return WideString();
}

}  // namespace engine::xlsb
