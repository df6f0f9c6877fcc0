#include "engine/rtf/Ole1Object.h"

#include <QtEndian>

namespace engine {

namespace {

constexpr quint32 kLinkedFormat = 1;
constexpr quint32 kEmbeddedFormat = 2;

// Reads the little-endian fields of the header, never past the end of the bytes.
class Ole1HeaderReader {
public:
    explicit Ole1HeaderReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<quint32> ReadUInt32() {
        if (m_bytes.size() - m_pos < 4) {
            return std::nullopt;
        }
        const quint32 value = qFromLittleEndian<quint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        return value;
    }

    // A length-prefixed ANSI string; the length counts the terminating zero.
    std::optional<QByteArray> ReadString() {
        const auto length = ReadUInt32();
        if (!length || *length > static_cast<quint64>(m_bytes.size() - m_pos)) {
            return std::nullopt;
        }
        QByteArray text = m_bytes.sliced(m_pos, *length).toByteArray();
        m_pos += *length;
        const qsizetype zero = text.indexOf('\0');
        if (zero >= 0) {
            text.truncate(zero);
        }
        return text;
    }

    // Up to size bytes, fewer when the data ends first.
    QByteArray ReadBytes(quint32 size) {
        const qsizetype available = std::min<qsizetype>(size, m_bytes.size() - m_pos);
        QByteArray data = m_bytes.sliced(m_pos, available).toByteArray();
        m_pos += available;
        return data;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

}  // namespace

std::optional<Ole1Object> ParseOle1Object(QByteArrayView bytes) {
    Ole1HeaderReader reader(bytes);
    const auto version = reader.ReadUInt32();
    const auto format = reader.ReadUInt32();
    if (!version || !format || (*format != kLinkedFormat && *format != kEmbeddedFormat)) {
        return std::nullopt;
    }
    const auto className = reader.ReadString();
    const auto topic = reader.ReadString();
    const auto item = reader.ReadString();
    if (!className || !topic || !item) {
        return std::nullopt;
    }
    Ole1Object object;
    object.className = QString::fromLatin1(*className);
    object.linked = *format == kLinkedFormat;
    if (!object.linked) {
        const auto size = reader.ReadUInt32();
        if (!size) {
            return std::nullopt;
        }
        object.nativeData = reader.ReadBytes(*size);
    }
    return object;
}

}  // namespace engine
