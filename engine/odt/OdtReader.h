#pragma once
#include <QByteArray>

#include "engine/model/WordModel.h"
#include "engine/package/ZipArchive.h"

namespace engine {

namespace odt {
class OdfPackage;
}

// Reads an OpenDocument text (odt, ott) into the word model: the body of office:text with its
// tables, frames and drawing shapes, footnotes and endnotes, the headers and footers of its
// master pages and the statistics that meta.xml stores. Throws DocumentError when the package
// is not a readable OpenDocument text, and "The document is encrypted." when it is.
WordDocumentModel ReadOdtDocument(const odt::OdfPackage& package);
WordDocumentModel ReadOdtDocument(const ZipArchive& zip);
WordDocumentModel ReadOdtDocument(const QByteArray& fileBytes);

}  // namespace engine
