#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

namespace engine {

// An OLE object found in a document: its class name and, when embedded, its stored data
// (an Office Open XML package, a compound file holding the object's native data, or the
// OpenDocument package that holds it as a sub-document).
struct EmbeddedObject {
    QString progId;       // class name such as "Word.Document.12" or "Excel.Sheet.8"; empty when unknown
    bool linked = false;  // a linked object keeps its data outside the document
    QByteArray data;      // the stored object; empty for linked objects or when the data is missing
    // An OpenDocument sub-document is a folder of the package that data holds ("Object 1").
    QString packageFolder;
};

using EmbeddedObjectPtr = std::shared_ptr<EmbeddedObject>;

}  // namespace engine
