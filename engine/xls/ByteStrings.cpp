#include "engine/xls/ByteStrings.h"

#include "engine/cfb/FileDamage.h"
#include "engine/rtf/RtfCodePages.h"

namespace engine::xls {

ByteStrings::ByteStrings(int codePage) : m_codePage(codePage), m_decoder(std::make_unique<RtfTextDecoder>()) {}
ByteStrings::~ByteStrings() = default;
ByteStrings::ByteStrings(ByteStrings&&) noexcept = default;
ByteStrings& ByteStrings::operator=(ByteStrings&&) noexcept = default;

QString ByteStrings::Decode(const ByteView& data, qint64 offset, int lengthSize) const {
    const qint64 count = lengthSize == 1 ? data.U8(offset) : data.U16(offset);
    return Characters(data, offset + lengthSize, count);
}

QString ByteStrings::Characters(const ByteView& data, qint64 offset, qint64 count) const {
    if (!data.Contains(offset, count)) ThrowDamaged("a workbook record is shorter than its content.");
    return m_decoder->Decode(m_codePage, QByteArrayView(data.Data() + offset, count));
}

}  // namespace engine::xls
