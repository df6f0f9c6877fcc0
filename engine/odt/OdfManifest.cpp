#include "engine/odt/OdfManifest.h"

#include "engine/package/ZipArchive.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine::odt {

namespace {

const QString kManifestPart = QStringLiteral("META-INF/manifest.xml");

QString WithoutTrailingSlash(const QString& path) {
    return path.endsWith(u'/') && path.size() > 1 ? path.chopped(1) : path;
}

}  // namespace

OdfManifest OdfManifest::Read(const ZipArchive& zip) {
    OdfManifest manifest;
    const std::optional<QByteArray> bytes = zip.TryRead(kManifestPart);
    if (!bytes) {
        return manifest;
    }
    xml::XmlStreamReader reader(*bytes);
    // Manifests of OpenOffice.org 1 and 2 templates use the manifest: prefix without declaring it.
    reader.setUndeclaredPrefixesAllowed(true);
    while (!reader.atEnd()) {
        reader.readNext();
        if (xml::Is(reader, u"file-entry")) {
            manifest.m_mediaTypes.insert(WithoutTrailingSlash(xml::Attribute(reader, u"full-path")),
                                         xml::Attribute(reader, u"media-type"));
        } else if (xml::Is(reader, u"encryption-data")) {
            manifest.m_encrypted = true;
        }
    }
    xml::ThrowIfError(reader, kManifestPart);
    return manifest;
}

QString OdfManifest::MediaType(const QString& path) const { return m_mediaTypes.value(WithoutTrailingSlash(path)); }

}  // namespace engine::odt
