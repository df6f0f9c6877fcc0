#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

// A zip archive held in memory (stored and deflated entries). Every size is checked against
// the archive and against the limits of DocumentError.h, so a damaged, truncated or hostile
// archive ends in DocumentError, never in a crash, a hang or unbounded memory.
class ZipArchive {
public:
    explicit ZipArchive(QByteArray data);             // throws DocumentError when there is no valid directory
    static ZipArchive FromFile(const QString& path);  // throws DocumentError when unreadable

    bool Contains(const QString& name) const;
    QByteArray Read(const QString& name) const;                    // inflated; throws DocumentError
    std::optional<QByteArray> TryRead(const QString& name) const;  // nullopt when absent
    // For parts that many references may name (embedded objects): inflated once, and every
    // reference gets the same shared bytes, so that whoever opens them can tell they are one.
    std::optional<QByteArray> TryReadShared(const QString& name) const;
    QStringList Names() const;  // in the order of the central directory
    // The archive as read, for writing a changed copy of it.
    const QByteArray& Bytes() const { return m_data; }

    // True when the data starts like a zip archive.
    static bool LooksLikeZip(const QByteArray& data);

private:
    struct Entry {
        QString name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        qint64 compressedSize = 0;
        qint64 uncompressedSize = 0;
        qint64 localHeaderOffset = 0;
    };
    const Entry* Find(const QString& name) const;
    void ApplyZip64Extra(Entry& entry, qint64 extraOffset, qint64 extraLength) const;
    void CheckSizeLimits(const Entry& entry) const;
    void RefuseSharedData() const;
    qint64 DataOffset(const Entry& entry) const;

    QByteArray m_data;
    std::vector<Entry> m_entries;
    QHash<QString, size_t> m_index;  // case-folded name without leading '/' -> entry
    mutable qint64 m_totalInflated = 0;
    mutable QHash<QString, QByteArray> m_shared;  // by normalised name
};

}  // namespace engine
