#pragma once
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace engine::wordedit {

// Writes a package's parts, in the order given, as a zip file at path. The archive is built
// in memory and written through a temporary file beside the target that replaces it only
// when complete, so a failure leaves an existing file as it was. Throws DocumentError.
void WritePackage(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts);

}  // namespace engine::wordedit
