#include "engine/package/EncryptedPackage.h"

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"

namespace engine {

bool IsEncryptedPackage(const CompoundFile& file) {
    return file.HasStream(QStringLiteral("EncryptedPackage")) || file.HasStream(QStringLiteral("EncryptionInfo"));
}

void RefuseEncryptedPackage() {
    throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is password-protected (encrypted)."));
}

}  // namespace engine
