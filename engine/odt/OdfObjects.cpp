#include "engine/odt/OdfObjects.h"

#include "engine/DocumentError.h"
#include "engine/cfb/OleObject.h"
#include "engine/odt/OdfManifest.h"
#include "engine/package/ZipArchive.h"

namespace engine::odt {

namespace {

bool LeavesThePackage(const QString& href) {
    return href.contains(u"://") || href.startsWith(u'/') || href.startsWith(u"../");
}

QString PackagePath(const QString& href) {
    QString path = href.startsWith(u"./") ? href.mid(2) : href;
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

EmbeddedObjectPtr LoadOleObject(const ZipArchive& zip, const QString& path, const QString& mediaType) {
    QByteArray data;
    try {
        data = zip.TryRead(path).value_or(QByteArray());
        if (CompoundFile::LooksLikeCompoundFile(data)) {
            return EmbeddedObjectFromStorage(CompoundFile(data), mediaType);
        }
    } catch (const DocumentError&) {
        // A damaged object counts as one without a class; the document's own text still counts.
    }
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = mediaType;
    object->data = data;
    return object;
}

}  // namespace

EmbeddedObjectPtr LoadOdfObject(const ZipArchive& zip, const OdfManifest& manifest, const QString& href,
                                bool oleObject) {
    if (LeavesThePackage(href)) {
        auto object = std::make_shared<EmbeddedObject>();
        object->linked = true;
        return object;
    }
    const QString path = PackagePath(href);
    if (oleObject) {
        return LoadOleObject(zip, path, manifest.MediaType(path));
    }
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = manifest.MediaType(path);
    return object;
}

}  // namespace engine::odt
