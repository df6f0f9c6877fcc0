#pragma once
// The one place where the office engine decides, by a file's content, which reader reads
// it. Adding a reader is one case in DocumentOpener.cpp.
#include <QByteArray>

#include "engine/model/PresentationModel.h"
#include "engine/model/WordModel.h"
#include "engine/model/WorkbookModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// The formats told apart by content; the extension plays no part.
enum class DocumentFormat {
    Unknown,
    Docx,  // docx, docm, dotx, dotm
    Odt,   // odt, ott
    Rtf,
    Doc,
    Word2,  // a Word 2.0 document, not in a compound file
    Xlsx,   // xlsx, xlsm, xltx, xlsb
    Xls,
    Pptx,  // pptx, ppsx, potx
    Ppt,
    OtherOpenDocument,  // spreadsheets and presentations of OpenDocument
    EncryptedPackage,   // an Office Open XML package encrypted with a password
};

enum class DocumentKind { None, WordProcessing, Spreadsheet, Presentation };

DocumentFormat IdentifyFormat(const QByteArray& data);
// Whether the first bytes of a file (kSignatureSize of them) are those of a format of ours,
// so that a file of another kind is refused before it is read whole.
constexpr qsizetype kSignatureSize = 8;
bool StartsLikeOurFormat(const QByteArray& head);
DocumentKind KindOf(DocumentFormat format);

// Each throws DocumentError when the data is not of its kind or cannot be read.
WordDocumentModel ReadWordDocumentModel(const QByteArray& data);
WorkbookModel ReadWorkbookModel(const QByteArray& data);
PresentationModel ReadPresentationModel(const QByteArray& data);

}  // namespace office::automation
