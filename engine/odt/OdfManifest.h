#pragma once
#include <QHash>
#include <QString>

namespace engine {
class ZipArchive;
}

namespace engine::odt {

// META-INF/manifest.xml of an OpenDocument package: the media type of each entry (the
// document itself is "/", an embedded sub-document "Object 1/") and whether any entry is
// encrypted.
class OdfManifest {
public:
    // Throws DocumentError when the manifest is not XML; a package without one has no
    // media types and nothing encrypted.
    static OdfManifest Read(const ZipArchive& zip);

    bool Encrypted() const { return m_encrypted; }
    // The media type of an entry, with or without its trailing '/'; empty when not listed.
    QString MediaType(const QString& path) const;

private:
    QHash<QString, QString> m_mediaTypes;  // by path without a trailing '/'
    bool m_encrypted = false;
};

}  // namespace engine::odt
