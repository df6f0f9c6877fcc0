#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

namespace engine::wordedit {

// Writes the zip archive `source` to path with the parts named in `replaced` given new
// content. Every other entry is copied as stored (its compressed bytes, method and order),
// so parts the editor did not change come out byte for byte. The archive is built in memory
// and written through a temporary file beside the target that replaces it only when
// complete, so a failure leaves an existing file as it was. Throws DocumentError.
void WritePackage(const QString& path, const QByteArray& source, const QHash<QString, QByteArray>& replaced);
// The same archive in memory; `path` only names the package in messages.
QByteArray BuildPackage(const QString& path, const QByteArray& source, const QHash<QString, QByteArray>& replaced);
// Writes bytes to path through a temporary file beside it, as above.
void WriteFileSafely(const QString& path, const QByteArray& bytes);

}  // namespace engine::wordedit
