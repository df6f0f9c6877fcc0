#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace engine {

// Writes storages and streams as a version 3 compound file (512-byte sectors). Used to
// hand an embedded object over as a file of its own; its layout is plain and fixed: the
// large streams, the mini stream, the mini FAT, the directory, the FAT, the DIFAT.
class CompoundFileWriter {
public:
    CompoundFileWriter();

    // Paths are '/'-separated; missing storages on the way are created.
    void AddStream(const QString& path, const QByteArray& data);
    void AddStorage(const QString& path);
    void SetClassId(const QString& storagePath, const QByteArray& classId);

    QByteArray Save() const;

private:
    struct Node {
        QString name;
        bool isStorage = true;
        QByteArray data;
        QByteArray classId;
        std::vector<Node> children;
    };
    Node& StorageAt(const QString& path);

    Node m_root;
};

}  // namespace engine
