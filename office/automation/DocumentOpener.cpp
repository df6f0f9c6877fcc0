#include "office/automation/DocumentOpener.h"

#include <memory>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/doc/DocReader.h"
#include "engine/docx/DocxReader.h"
#include "engine/model/ExpandedText.h"
#include "office/ObjectBudget.h"
#include "engine/odt/OdtReader.h"
#include "engine/package/EncryptedPackage.h"
#include "engine/package/OpcPackage.h"
#include "engine/package/ZipArchive.h"
#include "engine/ppt/PptReader.h"
#include "engine/pptx/PptxReader.h"
#include "engine/rtf/RtfReader.h"
#include "engine/xls/XlsReader.h"
#include "engine/xlsx/XlsxReader.h"

namespace office::automation {

namespace {

// The bytes that the reader of a format reads: the data itself, or the package that an
// OLE container holds in its "Package" stream.
struct IdentifiedData {
    DocumentFormat format = DocumentFormat::Unknown;
    QByteArray data;
    // An Office Open XML package as identifying it opened it, so that its reader does not
    // read the directory, relationships and content types again.
    std::shared_ptr<const OpcPackage> package;
};

DocumentFormat IdentifyOpenDocument(const QByteArray& mimeType) {
    const QByteArray type = mimeType.trimmed();
    if (type == "application/vnd.oasis.opendocument.text" || type == "application/vnd.oasis.opendocument.text-template")
        return DocumentFormat::Odt;
    return type.startsWith("application/vnd.oasis.opendocument.") ? DocumentFormat::OtherOpenDocument
                                                                  : DocumentFormat::Unknown;
}

// How a package's main part names its kind: by content type, or by folder when the
// package declares no useful content type.
struct PackageKind {
    DocumentFormat format;
    const char16_t* typeWord;
    const char16_t* typePrefix;
    const char16_t* folder;
};

constexpr PackageKind kPackageKinds[] = {
    {DocumentFormat::Docx, u"wordprocessingml", u"application/vnd.ms-word.", u"word/"},
    {DocumentFormat::Xlsx, u"spreadsheetml", u"application/vnd.ms-excel.", u"xl/"},
    {DocumentFormat::Pptx, u"presentationml", u"application/vnd.ms-powerpoint.", u"ppt/"},
};

IdentifiedData IdentifyPackage(const QByteArray& data) {
    ZipArchive zip(data);
    if (auto mimeType = zip.TryRead(QStringLiteral("mimetype")); mimeType && !zip.Contains("[Content_Types].xml"))
        return {IdentifyOpenDocument(*mimeType), data};
    auto package = std::make_shared<const OpcPackage>(std::move(zip));
    const QString mainPart = package->MainPart();
    const QString type = package->ContentType(mainPart);
    for (const auto& kind : kPackageKinds)
        if (type.contains(kind.typeWord) || type.startsWith(kind.typePrefix)) return {kind.format, data, package};
    for (const auto& kind : kPackageKinds)
        if (mainPart.startsWith(kind.folder)) return {kind.format, data, package};
    return {DocumentFormat::Unknown, data};
}

IdentifiedData Identify(const QByteArray& data, bool insideContainer = false);

IdentifiedData IdentifyCompoundFile(const QByteArray& data, bool insideContainer) {
    CompoundFile file(data);
    // PowerPoint 4.0 keeps its slides in a stream no reader of ours knows; whatever other
    // streams it holds, the user is told what the file is.
    if (file.HasStream(QStringLiteral("PP40")))
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "This PowerPoint 4.0 presentation is too old to be read."));
    if (file.HasStream(QStringLiteral("WordDocument"))) return {DocumentFormat::Doc, data};
    if (file.HasStream(QStringLiteral("Workbook")) || file.HasStream(QStringLiteral("Book")))
        return {DocumentFormat::Xls, data};
    if (file.HasStream(QStringLiteral("PowerPoint Document"))) return {DocumentFormat::Ppt, data};
    if (IsEncryptedPackage(file)) return {DocumentFormat::EncryptedPackage, data};
    // An Office Open XML object embedded in a legacy container; one level only.
    if (!insideContainer && file.HasStream(QStringLiteral("Package")))
        return Identify(file.ReadStream(QStringLiteral("Package")), true);
    return {DocumentFormat::Unknown, data};
}

IdentifiedData Identify(const QByteArray& data, bool insideContainer) {
    if (ZipArchive::LooksLikeZip(data)) return IdentifyPackage(data);
    if (data.startsWith("{\\rtf")) return {DocumentFormat::Rtf, data};
    if (CompoundFile::LooksLikeCompoundFile(data)) return IdentifyCompoundFile(data, insideContainer);
    return {DocumentFormat::Unknown, data};
}

// Set for every Office Open XML format (IdentifyPackage).
const OpcPackage& PackageOf(const IdentifiedData& identified) { return *identified.package; }

// Why data of another kind cannot be opened as the kind that was asked for.
[[noreturn]] void WrongKind(DocumentFormat format, const char* wanted) {
    if (format == DocumentFormat::EncryptedPackage) RefuseEncryptedPackage();
    if (format == DocumentFormat::Unknown)
        throw DocumentError(
            QT_TRANSLATE_NOOP("DocumentError", "The file's content is not a document format that Lexitally can read."));
    throw DocumentError(std::string("The file is not ") + wanted + ".");
}

}  // namespace

DocumentFormat IdentifyFormat(const QByteArray& data) { return Identify(data).format; }

bool StartsLikeOurFormat(const QByteArray& head) {
    return ZipArchive::LooksLikeZip(head) || head.startsWith("{\\rtf") || CompoundFile::LooksLikeCompoundFile(head);
}

DocumentKind KindOf(DocumentFormat format) {
    switch (format) {
        case DocumentFormat::Docx:
        case DocumentFormat::Odt:
        case DocumentFormat::Rtf:
        case DocumentFormat::Doc:
            return DocumentKind::WordProcessing;
        case DocumentFormat::Xlsx:
        case DocumentFormat::Xls:
            return DocumentKind::Spreadsheet;
        case DocumentFormat::Pptx:
        case DocumentFormat::Ppt:
            return DocumentKind::Presentation;
        default:
            return DocumentKind::None;
    }
}

namespace {

WordDocumentModel ReadWordDocument(const IdentifiedData& identified) {
    switch (identified.format) {
        case DocumentFormat::Docx:
            return ReadDocxDocument(PackageOf(identified));
        case DocumentFormat::Odt:
            return ReadOdtDocument(ZipArchive(identified.data));
        case DocumentFormat::Rtf:
            return ReadRtfDocument(identified.data);
        case DocumentFormat::Doc:
            return ReadDocDocument(CompoundFile(identified.data));
        default:
            WrongKind(identified.format, "a word-processing document");
    }
}

WorkbookModel ReadWorkbook(const IdentifiedData& identified) {
    switch (identified.format) {
        case DocumentFormat::Xlsx:
            return ReadXlsxWorkbook(PackageOf(identified));
        case DocumentFormat::Xls:
            return ReadXlsWorkbook(CompoundFile(identified.data));
        default:
            WrongKind(identified.format, "a spreadsheet workbook");
    }
}

PresentationModel ReadPresentation(const IdentifiedData& identified) {
    switch (identified.format) {
        case DocumentFormat::Pptx:
            return ReadPptxPresentation(PackageOf(identified));
        case DocumentFormat::Ppt:
            return ReadPptPresentation(CompoundFile(identified.data));
        default:
            WrongKind(identified.format, "a presentation");
    }
}

}  // namespace

// Every reader's model is taken from the budget of expanded text, whatever its format.
WordDocumentModel ReadWordDocumentModel(const QByteArray& data) {
    WordDocumentModel model = ReadWordDocument(Identify(data));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

WorkbookModel ReadWorkbookModel(const QByteArray& data) {
    WorkbookModel model = ReadWorkbook(Identify(data));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

PresentationModel ReadPresentationModel(const QByteArray& data) {
    PresentationModel model = ReadPresentation(Identify(data));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

}  // namespace office::automation
