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
    Ods,   // ods, ots
    Odp,   // odp, otp
    Rtf,
    Doc,
    Word2,  // a Word 2.0 document, not in a compound file
    Xlsx,   // xlsx, xlsm, xltx, xltm, xlsb
    Xls,
    Pptx,  // pptx, pptm, ppsx, ppsm, potx, potm
    Ppt,
    OtherOpenDocument,  // drawings, charts, formulas and databases of OpenDocument
    EncryptedPackage,   // an Office Open XML package encrypted with a password
};

enum class DocumentKind { None, WordProcessing, Spreadsheet, Presentation };

// An OpenDocument sub-document is read from its folder (packageFolder, "Object 1") of the
// package that data holds; the package itself when the folder is empty.
DocumentFormat IdentifyFormat(const QByteArray& data, const QString& packageFolder = {});
// Whether the first bytes of a file (kSignatureSize of them) are those of a format of ours,
// so that a file of another kind is refused before it is read whole.
constexpr qsizetype kSignatureSize = 8;
bool StartsLikeOurFormat(const QByteArray& head);
DocumentKind KindOf(DocumentFormat format);

// Each throws DocumentError when the data is not of its kind or cannot be read.
WordDocumentModel ReadWordDocumentModel(const QByteArray& data, const QString& packageFolder = {});
WorkbookModel ReadWorkbookModel(const QByteArray& data, const QString& packageFolder = {});
PresentationModel ReadPresentationModel(const QByteArray& data, const QString& packageFolder = {});

}  // namespace office::automation
