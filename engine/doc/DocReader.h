#pragma once
#include "engine/cfb/CompoundFile.h"
#include "engine/model/WordModel.h"

namespace engine {

// Reads a Word 97-2003 document or template (doc, dot) from its compound file: the stories
// through the piece table, divided by the document's own character counts; headers and
// footers per section; notes; text boxes; inline objects with the OLE objects of the
// ObjectPool storage; the statistics stored in the summary information.
//
// Throws DocumentError for Word 6.0/95 and encrypted documents and for damaged files.
WordDocumentModel ReadDocDocument(const CompoundFile& file);

}  // namespace engine
