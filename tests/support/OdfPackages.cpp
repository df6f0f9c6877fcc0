#include "support/OdfPackages.h"

namespace test_support {

const QByteArray kOdfNamespaces =
    "xmlns:office='urn:oasis:names:tc:opendocument:xmlns:office:1.0' "
    "xmlns:text='urn:oasis:names:tc:opendocument:xmlns:text:1.0' "
    "xmlns:table='urn:oasis:names:tc:opendocument:xmlns:table:1.0' "
    "xmlns:draw='urn:oasis:names:tc:opendocument:xmlns:drawing:1.0' "
    "xmlns:style='urn:oasis:names:tc:opendocument:xmlns:style:1.0' "
    "xmlns:svg='urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0' "
    "xmlns:meta='urn:oasis:names:tc:opendocument:xmlns:meta:1.0' "
    "xmlns:presentation='urn:oasis:names:tc:opendocument:xmlns:presentation:1.0' "
    "xmlns:dc='http://purl.org/dc/elements/1.1/' "
    "xmlns:xlink='http://www.w3.org/1999/xlink'";

QByteArray OdfContent(const QByteArray& kind, const QByteArray& content, const QByteArray& automaticStyles) {
    return "<office:document-content " + kOdfNamespaces +
           "><office:automatic-styles><style:style style:name='P1'><text:p>not text</text:p></style:style>" +
           automaticStyles + "</office:automatic-styles><office:body><office:" + kind + ">" + content +
           "</office:" + kind + "></office:body></office:document-content>";
}

QByteArray OdfManifest(const QByteArray& mediaType, const QByteArray& entries) {
    return "<manifest:manifest xmlns:manifest='urn:oasis:names:tc:opendocument:xmlns:manifest:1.0'>" +
           OdfFolderEntry("", mediaType) + entries + "</manifest:manifest>";
}

QByteArray OdfFolderEntry(const QByteArray& folder, const QByteArray& mediaType) {
    return "<manifest:file-entry manifest:full-path='" + folder + "/' manifest:media-type='" + mediaType + "'/>";
}

ZipBuilder OdfPackage(const QByteArray& mediaType, const QByteArray& kind, const QByteArray& content,
                      const QByteArray& manifestEntries) {
    ZipBuilder zip;
    zip.Add("mimetype", mediaType, ZipBuilder::Method::Stored)
        .Add("content.xml", OdfContent(kind, content))
        .Add("META-INF/manifest.xml", OdfManifest(mediaType, manifestEntries));
    return zip;
}

}  // namespace test_support
