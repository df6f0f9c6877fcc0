#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/odt/OdfManifest.h"

namespace engine {
class ZipArchive;
}

namespace engine::odt {

// An OpenDocument document in a package: the package itself, or a sub-document that a frame
// embeds from a folder of it ("Object 1"). Part names and references are relative to that
// folder; the manifest is the package's.
class OdfPackage {
public:
    // Throws DocumentError when the manifest is not XML, and "The document is encrypted." when
    // the package is.
    explicit OdfPackage(const ZipArchive& zip, QString folder = {});

    const ZipArchive& Zip() const { return m_zip; }
    const OdfManifest& Manifest() const { return m_manifest; }
    const QString& Folder() const { return m_folder; }

    // The path in the package of a part or a reference relative to this document.
    QString PathOf(const QString& relativePath) const;
    std::optional<QByteArray> TryRead(const QString& part) const;
    // The document's media type: the package's mimetype entry, or a sub-document's manifest
    // entry (or its own mimetype entry when the manifest names none).
    QString MediaType() const;

private:
    const ZipArchive& m_zip;
    QString m_folder;
    OdfManifest m_manifest;
};

}  // namespace engine::odt
