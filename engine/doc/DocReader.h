#pragma once
#include "engine/cfb/CompoundFile.h"
#include "engine/model/WordModel.h"

namespace engine {

// Reads a Word 97-2003 document or template (doc, dot) from its compound file: the stories
// through the piece table, divided by the document's own character counts; headers and
// footers per section; notes; text boxes; inline objects with the OLE objects of the
// ObjectPool storage; the statistics stored in the summary information.
//
// Word 6.0/95 documents are read the same way, from their own layout.
//
// Throws DocumentError for older and encrypted documents and for damaged files.
WordDocumentModel ReadDocDocument(const CompoundFile& file);

// Reads a Word 2.0 document, a WordDocument stream of its own that no compound file holds:
// its stories' text in the document's code page, without formatting.
WordDocumentModel ReadWord2Document(const QByteArray& data);

}  // namespace engine
