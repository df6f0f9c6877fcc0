#include "engine/cfb/ByteView.h"

#include <cstring>

#include "engine/DocumentError.h"
#include "engine/cfb/FileDamage.h"

namespace engine {

void ByteView::Require(qint64 offset, qint64 length) const {
    if (!Contains(offset, length)) ThrowDamaged("a record runs past the end of its data.");
}

quint8 ByteView::U8(qint64 offset) const {
    Require(offset, 1);
    return static_cast<quint8>(m_data[offset]);
}

quint16 ByteView::U16(qint64 offset) const {
    Require(offset, 2);
    const auto* p = reinterpret_cast<const uchar*>(m_data + offset);
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 ByteView::U32(qint64 offset) const {
    Require(offset, 4);
    const auto* p = reinterpret_cast<const uchar*>(m_data + offset);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 ByteView::U64(qint64 offset) const { return quint64(U32(offset)) | (quint64(U32(offset + 4)) << 32); }

double ByteView::F64(qint64 offset) const {
    const quint64 bits = U64(offset);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

ByteView ByteView::Sub(qint64 offset, qint64 length) const {
    Require(offset, length);
    return ByteView(m_data + offset, length);
}

QByteArray ByteView::Bytes(qint64 offset, qint64 length) const {
    Require(offset, length);
    return QByteArray(m_data + offset, length);
}

}  // namespace engine
