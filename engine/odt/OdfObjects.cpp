#include "engine/odt/OdfObjects.h"

#include "engine/DocumentError.h"
#include "engine/cfb/OleObject.h"
#include "engine/odt/OdfPackage.h"
#include "engine/package/ZipArchive.h"

namespace engine::odt {

namespace {

bool LeavesThePackage(const QString& href) {
    return href.contains(u"://") || href.startsWith(u'/') || href.startsWith(u"../");
}

QString RelativePath(const QString& href) {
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

// The class names of the sub-documents that a counter may read, by media type.
QString ClassOfSubdocument(const QString& mediaType) {
    static const QString kPrefix = QStringLiteral("application/vnd.oasis.opendocument.");
    if (!mediaType.startsWith(kPrefix)) {
        return {};
    }
    const QStringView kind = QStringView(mediaType).mid(kPrefix.size());
    if (kind == u"text" || kind == u"text-template") {
        return QStringLiteral("Word.Document.12");
    }
    if (kind == u"spreadsheet" || kind == u"spreadsheet-template") {
        return QStringLiteral("Excel.Sheet.12");
    }
    if (kind == u"presentation" || kind == u"presentation-template") {
        return QStringLiteral("PowerPoint.Show.12");
    }
    return {};
}

EmbeddedObjectPtr LoadSubdocument(const OdfPackage& package, const QString& path) {
    auto object = std::make_shared<EmbeddedObject>();
    const QString mediaType = package.Manifest().MediaType(path);
    object->progId = ClassOfSubdocument(mediaType);
    // An empty path is the package itself, never an object of it.
    if (object->progId.isEmpty() || path.isEmpty()) {
        object->progId = mediaType;
        return object;
    }
    object->data = package.Zip().Bytes();
    object->packageFolder = path;
    return object;
}

}  // namespace

EmbeddedObjectPtr LoadOdfObject(const OdfPackage& package, const QString& href, bool oleObject) {
    if (LeavesThePackage(href)) {
        auto object = std::make_shared<EmbeddedObject>();
        object->linked = true;
        return object;
    }
    const QString relative = RelativePath(href);
    const QString path = relative.isEmpty() ? relative : package.PathOf(relative);
    if (oleObject) {
        return LoadOleObject(package.Zip(), path, package.Manifest().MediaType(path));
    }
    return LoadSubdocument(package, path);
}

}  // namespace engine::odt
