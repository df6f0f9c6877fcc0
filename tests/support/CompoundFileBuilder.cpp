#include "support/CompoundFileBuilder.h"

#include <QtEndian>
#include <stdexcept>

namespace test_support {

namespace {
constexpr int kSectorSize = 512;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;

quint32 U32(const QByteArray& bytes, qint64 offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
void PutU32(QByteArray& bytes, qint64 offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }
qint64 SectorOffset(quint32 sector) { return (qint64(sector) + 1) * kSectorSize; }
}  // namespace

CompoundFileBuilder& CompoundFileBuilder::Stream(const QString& path, const QByteArray& data) {
    m_writer.AddStream(path, data);
    return *this;
}

CompoundFileBuilder& CompoundFileBuilder::Storage(const QString& path, const QByteArray& classId) {
    m_writer.AddStorage(path);
    if (!classId.isEmpty()) m_writer.SetClassId(path, classId);
    return *this;
}

QByteArray CompoundFileBuilder::Build() const { return m_writer.Save(); }

quint32 CompoundFileBuilder::FatLink(const QByteArray& file, quint32 sector) {
    return U32(file, SectorOffset(U32(file, 76)) + 4 * sector);
}

void CompoundFileBuilder::SetFatLink(QByteArray& file, quint32 sector, quint32 next) {
    PutU32(file, SectorOffset(U32(file, 76)) + 4 * sector, next);
}

void CompoundFileBuilder::SetMiniFatLink(QByteArray& file, quint32 sector, quint32 next) {
    PutU32(file, SectorOffset(U32(file, 60)) + 4 * sector, next);
}

qint64 CompoundFileBuilder::EntryOffset(const QByteArray& file, const QString& name) {
    for (quint32 sector = U32(file, 48); sector != kEndOfChain; sector = FatLink(file, sector)) {
        for (int entry = 0; entry < kSectorSize / 128; ++entry) {
            const qint64 offset = SectorOffset(sector) + 128 * entry;
            const int chars = qMax(0, qFromLittleEndian<quint16>(file.constData() + offset + 64) / 2 - 1);
            const QString entryName =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + offset), chars);
            if (entryName == name) return offset;
        }
    }
    throw std::logic_error("no directory entry named " + name.toStdString());
}

quint32 CompoundFileBuilder::StartSector(const QByteArray& file, const QString& name) {
    return U32(file, EntryOffset(file, name) + 116);
}

void CompoundFileBuilder::SetStartSector(QByteArray& file, const QString& name, quint32 sector) {
    PutU32(file, EntryOffset(file, name) + 116, sector);
}

void CompoundFileBuilder::SetStreamSize(QByteArray& file, const QString& name, quint64 size) {
    qToLittleEndian(size, file.data() + EntryOffset(file, name) + 120);
}

void CompoundFileBuilder::SetLink(QByteArray& file, const QString& name, Link link, quint32 entry) {
    PutU32(file, EntryOffset(file, name) + static_cast<int>(link), entry);
}

void CompoundFileBuilder::SetHeaderU16(QByteArray& file, int offset, quint16 value) {
    qToLittleEndian(value, file.data() + offset);
}

QByteArray CompoundFileBuilder::PropertySetStream(const std::vector<std::pair<quint32, qint32>>& properties) {
    constexpr int kSectionOffset = 48;
    const int count = static_cast<int>(properties.size());
    QByteArray stream(kSectionOffset + 8 + 16 * count, '\0');
    qToLittleEndian<quint16>(0xFFFE, stream.data());
    PutU32(stream, 24, 1);  // one section
    PutU32(stream, 44, kSectionOffset);
    PutU32(stream, kSectionOffset, 8 + 16 * count);
    PutU32(stream, kSectionOffset + 4, count);
    for (int i = 0; i < count; ++i) {
        const int valueOffset = 8 + 8 * count + 8 * i;
        PutU32(stream, kSectionOffset + 8 + 8 * i, properties[i].first);
        PutU32(stream, kSectionOffset + 12 + 8 * i, valueOffset);
        PutU32(stream, kSectionOffset + valueOffset, 3);  // VT_I4
        PutU32(stream, kSectionOffset + valueOffset + 4, static_cast<quint32>(properties[i].second));
    }
    return stream;
}

}  // namespace test_support
