#pragma once
#include <QByteArray>

#include "engine/model/WordModel.h"
#include "engine/package/OpcPackage.h"

namespace engine {

// Reads a word-processing package (docx, docm, dotx, dotm) into the word model: the body
// with its tables, the shapes and text boxes, the inline objects, the sections with their
// headers and footers, the footnotes and endnotes and the stored statistics. Throws
// DocumentError when the package is not a readable word-processing document.
WordDocumentModel ReadDocxDocument(const OpcPackage& package);
// The same for a file or an embedded object held in memory. A password-protected package
// is a compound file holding the encrypted package, and is reported as such.
WordDocumentModel ReadDocxDocument(const QByteArray& fileBytes);

}  // namespace engine
