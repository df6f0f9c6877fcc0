#pragma once
#include <QString>

#include "engine/cfb/CompoundFile.h"
#include "engine/model/EmbeddedObject.h"

namespace engine {

// The class name (ProgID, such as "Excel.Sheet.8") that an object storage's "\x01CompObj"
// stream gives, or when it gives none, the ProgID of its class identifier if that is a class
// the counters read; empty when the stream is missing or unreadable.
QString CompObjProgId(const CompoundFile& objectStorage);

// An OLE object stored as a storage of a compound file. Its data is what lets the engine
// open the object again: the Office Open XML package of its "Package" stream when it has
// one, otherwise the storage saved as a compound file of its own (a Word.Document.8 object
// then holds a WordDocument stream, an Excel.Sheet.8 object a Workbook stream).
// fallbackProgId names the class when the storage does not.
EmbeddedObjectPtr EmbeddedObjectFromStorage(const CompoundFile& objectStorage, const QString& fallbackProgId);

}  // namespace engine
