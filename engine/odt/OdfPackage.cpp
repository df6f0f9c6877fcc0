#include "engine/odt/OdfPackage.h"

#include "engine/DocumentError.h"
#include "engine/package/ZipArchive.h"

namespace engine::odt {

OdfPackage::OdfPackage(const ZipArchive& zip, QString folder)
    : m_zip(zip), m_folder(std::move(folder)), m_manifest(OdfManifest::Read(zip)) {
    if (m_manifest.Encrypted()) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is encrypted."));
    }
}

QString OdfPackage::PathOf(const QString& relativePath) const {
    return m_folder.isEmpty() ? relativePath : m_folder + u'/' + relativePath;
}

std::optional<QByteArray> OdfPackage::TryRead(const QString& part) const { return m_zip.TryRead(PathOf(part)); }

QString OdfPackage::MediaType() const {
    if (!m_folder.isEmpty()) {
        if (QString type = m_manifest.MediaType(m_folder); !type.isEmpty()) {
            return type;
        }
    }
    return QString::fromUtf8(TryRead(QStringLiteral("mimetype")).value_or(QByteArray()).trimmed());
}

}  // namespace engine::odt
