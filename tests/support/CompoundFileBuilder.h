#pragma once
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "engine/cfb/CompoundFileWriter.h"

namespace test_support {

// Writes compound files for tests and then breaks them on purpose. The damage helpers rely
// on the plain layout of engine::CompoundFileWriter: 512-byte sectors and a single FAT
// sector, which holds for the small files that tests build.
class CompoundFileBuilder {
public:
    CompoundFileBuilder& Stream(const QString& path, const QByteArray& data);
    CompoundFileBuilder& Storage(const QString& path, const QByteArray& classId = QByteArray());
    QByteArray Build() const;

    // Directory links of an entry, as fields of its 128-byte record.
    enum class Link { Left = 68, Right = 72, Child = 76 };

    static quint32 FatLink(const QByteArray& file, quint32 sector);
    static void SetFatLink(QByteArray& file, quint32 sector, quint32 next);
    static void SetMiniFatLink(QByteArray& file, quint32 sector, quint32 next);
    static quint32 StartSector(const QByteArray& file, const QString& name);
    static void SetStartSector(QByteArray& file, const QString& name, quint32 sector);
    static void SetStreamSize(QByteArray& file, const QString& name, quint64 size);
    static void SetLink(QByteArray& file, const QString& name, Link link, quint32 entry);
    static void SetHeaderU16(QByteArray& file, int offset, quint16 value);

    // A property set stream with one section of 32-bit integer properties.
    static QByteArray PropertySetStream(const std::vector<std::pair<quint32, qint32>>& properties);

private:
    static qint64 EntryOffset(const QByteArray& file, const QString& name);

    engine::CompoundFileWriter m_writer;
};

}  // namespace test_support
