#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "engine/cfb/CompoundStream.h"

namespace engine {

// A compound file (OLE2 structured storage) held in memory: the container of the legacy
// Word, Excel and PowerPoint formats and of the OLE objects embedded in them.
//
// Paths name storages and streams from the root down, separated by '/', for example
// "WordDocument", "ObjectPool/_1234/\x01CompObj" or "\x05SummaryInformation"; names are
// compared without regard to case. Everything the file says about itself (sector chains,
// the directory tree, stream sizes) is checked against what the file really holds, so a
// damaged file ends in DocumentError, never in a crash, a hang or unbounded memory.
class CompoundFile {
public:
    struct Child {
        QString name;
        bool isStorage = false;
        qint64 size = 0;  // streams only
    };

    explicit CompoundFile(QByteArray data);             // throws DocumentError
    static CompoundFile FromFile(const QString& path);  // throws DocumentError when unreadable

    // True when the data starts with the compound-file signature.
    static bool LooksLikeCompoundFile(const QByteArray& data);

    bool HasStream(const QString& path) const;
    bool HasStorage(const QString& path) const;
    QByteArray ReadStream(const QString& path) const;                    // throws DocumentError, also when absent
    std::optional<QByteArray> TryReadStream(const QString& path) const;  // nullopt when absent
    // The stream without a copy where its sectors are contiguous; throws DocumentError, also
    // when absent.
    CompoundStream ReadStreamView(const QString& path) const;

    // The storages and streams directly inside a storage ("" for this file's root).
    std::vector<Child> Children(const QString& storagePath = QString()) const;
    // The paths of every stream, storages walked depth-first.
    QStringList StreamPaths() const;
    // The class identifier (16 bytes) of a storage.
    QByteArray ClassId(const QString& storagePath = QString()) const;

    // A storage inside this file, seen as a compound file of its own (sharing the data).
    CompoundFile Storage(const QString& path) const;
    // A storage written out as a standalone compound file, as an embedded object is saved.
    QByteArray SaveStorage(const QString& path = QString()) const;

private:
    struct Container;
    CompoundFile(std::shared_ptr<const Container> container, int root);
    int FindEntry(const QString& path) const;
    int RequireStorage(const QString& path) const;
    int RequireStream(const QString& path) const;
    QByteArray ReadEntry(int entry, bool mayView) const;
    void CollectStreams(int storage, const QString& prefix, QStringList& paths) const;

    std::shared_ptr<const Container> m_container;
    int m_root = 0;
};

}  // namespace engine
