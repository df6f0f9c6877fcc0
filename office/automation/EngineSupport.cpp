#include "office/automation/EngineSupport.h"

#include <QFile>

#include "engine/DocumentError.h"

namespace office::automation {

using engine::DocumentError;

void ThrowDispatchError(const std::string& reason) {
    // The file list ends the reason with its own full stop.
    std::string description = reason;
    if (!description.empty() && description.back() == '.') description.pop_back();
    throw CDispatchException(scode::kDispatchException, kErrorSource, description);
}

QByteArray ReadDocumentFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw DocumentError("The file could not be opened.");
    if (file.size() > engine::limits::kMaxTotalInflated) throw DocumentError("The file is too large to be read.");
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw DocumentError("The file could not be read.");
    return data;
}

}  // namespace office::automation
