#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace test_support {

// Knobs for writing a zip entry that lies about itself.
struct ZipEntryFaults {
    quint16 flags = 0;                        // general-purpose flags (bit 0: encrypted)
    std::optional<quint16> method;            // method number written instead of the real one
    std::optional<quint32> crc;               // checksum written instead of the real one
    std::optional<quint32> uncompressedSize;  // size written instead of the real one

    ZipEntryFaults& WithFlags(quint16 value) {
        flags = value;
        return *this;
    }
    ZipEntryFaults& WithMethod(quint16 value) {
        method = value;
        return *this;
    }
    ZipEntryFaults& WithCrc(quint32 value) {
        crc = value;
        return *this;
    }
    ZipEntryFaults& WithUncompressedSize(quint32 value) {
        uncompressedSize = value;
        return *this;
    }
};

// Writes small zip archives in memory for tests, including deliberately broken ones.
class ZipBuilder {
public:
    enum class Method { Stored, Deflated };

    ZipBuilder& Add(const QString& name, const QByteArray& content, Method method = Method::Deflated,
                    const ZipEntryFaults& faults = ZipEntryFaults());
    // Writes sizes and offsets through the zip64 extra field and end-of-directory records.
    ZipBuilder& UseZip64();
    QByteArray Build() const;

    static QByteArray RawDeflate(const QByteArray& content);

private:
    struct Entry {
        QString name;
        QByteArray content;
        Method method;
        ZipEntryFaults faults;
    };
    std::vector<Entry> m_entries;
    bool m_zip64 = false;
};

}  // namespace test_support
