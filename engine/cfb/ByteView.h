#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace engine {

// Bounds-checked little-endian reads from a byte buffer that the view does not own.
// Every read past the end throws DocumentError, so a record that lies about its length
// cannot make a reader leave its buffer; readers still check sizes themselves where they
// can give a more precise reason.
class ByteView {
public:
    ByteView() = default;
    ByteView(const char* data, qint64 size) : m_data(data), m_size(size) {}
    explicit ByteView(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

    qint64 Size() const { return m_size; }
    bool Contains(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }

    quint8 U8(qint64 offset) const;
    quint16 U16(qint64 offset) const;
    quint32 U32(qint64 offset) const;
    qint32 I32(qint64 offset) const { return static_cast<qint32>(U32(offset)); }
    quint64 U64(qint64 offset) const;
    double F64(qint64 offset) const;

    ByteView Sub(qint64 offset, qint64 length) const;  // throws when out of range
    QByteArray Bytes(qint64 offset, qint64 length) const;
    const char* Data() const { return m_data; }

private:
    void Require(qint64 offset, qint64 length) const;

    const char* m_data = nullptr;
    qint64 m_size = 0;
};

}  // namespace engine
