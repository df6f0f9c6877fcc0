#pragma once
#include <QByteArray>

#include "support/ZipBuilder.h"

namespace test_support {

// The namespace declarations that the OpenDocument parts of the tests use.
extern const QByteArray kOdfNamespaces;

constexpr const char* kOdtMediaType = "application/vnd.oasis.opendocument.text";
constexpr const char* kOdsMediaType = "application/vnd.oasis.opendocument.spreadsheet";
constexpr const char* kOdpMediaType = "application/vnd.oasis.opendocument.presentation";

// content.xml whose office:body holds office:<kind> ("text", "spreadsheet", "presentation")
// with this content. Its automatic styles hold a style with a paragraph in it, which is no text.
QByteArray OdfContent(const QByteArray& kind, const QByteArray& content, const QByteArray& automaticStyles = {});
// META-INF/manifest.xml naming the document's media type and further entries.
QByteArray OdfManifest(const QByteArray& mediaType, const QByteArray& entries = {});
// A manifest entry of a sub-document folder ("Object 1") of this media type.
QByteArray OdfFolderEntry(const QByteArray& folder, const QByteArray& mediaType);

// An OpenDocument package of this media type whose office:<kind> holds content.
ZipBuilder OdfPackage(const QByteArray& mediaType, const QByteArray& kind, const QByteArray& content,
                      const QByteArray& manifestEntries = {});

}  // namespace test_support
