#include "engine/xls/BiffReader.h"

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine::xls {

std::optional<BiffRecord> BiffReader::ReadAt(qint64 offset) const {
    // A few bytes of padding after the last record are common.
    if (!m_stream.Contains(offset, 4)) return std::nullopt;
    BiffRecord record;
    record.type = m_stream.U16(offset);
    record.offset = offset;
    const qint64 size = m_stream.U16(offset + 2);
    if (!m_stream.Contains(offset + 4, size)) ThrowDamaged("a workbook record runs past the end of its stream.");
    record.data = m_stream.Sub(offset + 4, size);
    return record;
}

bool BiffReader::Next() {
    const std::optional<BiffRecord> record = ReadAt(m_next);
    if (!record) return false;
    m_current = *record;
    m_next = record->offset + 4 + record->data.Size();
    return true;
}

std::vector<ByteView> BiffReader::TakeContinued() {
    std::vector<ByteView> parts{m_current.data};
    for (std::optional<BiffRecord> next = ReadAt(m_next); next && next->type == record::kContinue;
         next = ReadAt(m_next)) {
        parts.push_back(next->data);
        m_next = next->offset + 4 + next->data.Size();
    }
    return parts;
}

}  // namespace engine::xls
