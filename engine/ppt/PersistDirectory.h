#pragma once
#include <QByteArray>
#include <map>
#include <optional>

#include "engine/cfb/ByteView.h"

namespace engine::ppt {

// Where each persistent object (document, slides, notes, embedded objects) lies in the
// PowerPoint Document stream: the "Current User" stream names the last edit, and each edit
// names its persist directory and the edit before it; later edits win.
class PersistDirectory {
public:
    // Throws DocumentError for encrypted and pre-97 presentations and for a damaged chain.
    PersistDirectory(const QByteArray& currentUser, const ByteView& document);

    quint32 DocumentPersistId() const { return m_documentPersistId; }
    std::optional<qint64> Offset(quint32 persistId) const;

private:
    void ReadDirectory(const ByteView& document, qint64 offset);

    quint32 m_documentPersistId = 0;
    std::map<quint32, qint64> m_offsets;
};

}  // namespace engine::ppt
