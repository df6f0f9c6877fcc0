#include "office/automation/DocumentOpener.h"

#include <memory>

#include "engine/DocumentError.h"
#include "engine/UnsupportedFormat.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/doc/DocReader.h"
#include "engine/docx/DocxReader.h"
#include "engine/model/ExpandedText.h"
#include "office/ObjectBudget.h"
#include "engine/odp/OdpReader.h"
#include "engine/ods/OdsReader.h"
#include "engine/odt/OdfPackage.h"
#include "engine/odt/OdtReader.h"
#include "engine/package/EncryptedPackage.h"
#include "engine/package/OpcPackage.h"
#include "engine/package/ZipArchive.h"
#include "engine/ppt/PptReader.h"
#include "engine/pptx/PptxReader.h"
#include "engine/rtf/RtfReader.h"
#include "engine/xls/BiffReader.h"
#include "engine/xls/XlsReader.h"
#include "engine/xlsx/XlsxReader.h"

namespace office::automation {

namespace {

// The bytes that the reader of a format reads: the data itself, or the package that an
// OLE container holds in its "Package" stream.
struct IdentifiedData {
    DocumentFormat format = DocumentFormat::Unknown;
    QByteArray data;
    QString packageFolder;  // an OpenDocument sub-document's
    // An Office Open XML package as identifying it opened it, so that its reader does not
    // read the directory, relationships and content types again.
    std::shared_ptr<const OpcPackage> package;
};

DocumentFormat IdentifyOpenDocument(const QString& mediaType) {
    const QString type = mediaType.trimmed();
    const QString kPrefix = QStringLiteral("application/vnd.oasis.opendocument.");
    if (!type.startsWith(kPrefix)) return DocumentFormat::Unknown;
    const QStringView kind = QStringView(type).mid(kPrefix.size());
    if (kind == u"text" || kind == u"text-template") return DocumentFormat::Odt;
    if (kind == u"spreadsheet" || kind == u"spreadsheet-template") return DocumentFormat::Ods;
    if (kind == u"presentation" || kind == u"presentation-template") return DocumentFormat::Odp;
    return DocumentFormat::OtherOpenDocument;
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
        return {IdentifyOpenDocument(QString::fromUtf8(*mimeType)), data};
    auto package = std::make_shared<const OpcPackage>(std::move(zip));
    const QString mainPart = package->MainPart();
    const QString type = package->ContentType(mainPart);
    for (const auto& kind : kPackageKinds)
        if (type.contains(kind.typeWord) || type.startsWith(kind.typePrefix)) return {.format = kind.format, .data = data, .package = package};
    for (const auto& kind : kPackageKinds)
        if (mainPart.startsWith(kind.folder)) return {.format = kind.format, .data = data, .package = package};
    return {DocumentFormat::Unknown, data};
}

IdentifiedData Identify(const QByteArray& data, bool insideContainer = false);

IdentifiedData IdentifyCompoundFile(const QByteArray& data, bool insideContainer) {
    CompoundFile file(data);
    // PowerPoint 4.0 keeps its slides in a stream no reader of ours knows; whatever other
    // streams it holds, the user is told what the file is.
    if (file.HasStream(QStringLiteral("PP40"))) ThrowUnsupported(UnsupportedFormat::PowerPoint4);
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

// Word for Windows 1.x and 2.0, and the worksheets of Excel 2.x-4.0, are files of their own
// that no compound file holds.
bool LooksLikeWordBefore6(const QByteArray& head) { return head.startsWith("\x9B\xA5"); }
bool LooksLikeOldWorksheet(const QByteArray& head) {
    if (head.size() < 4) return false;
    const quint16 type = quint8(head[0]) | (quint8(head[1]) << 8);
    const quint16 size = quint8(head[2]) | (quint8(head[3]) << 8);
    return xls::IsOldBof(type) && size >= 4 && size <= 16;
}

IdentifiedData Identify(const QByteArray& data, bool insideContainer) {
    if (LooksLikeOldWorksheet(data)) ThrowUnsupported(UnsupportedFormat::Excel2To4);
    if (LooksLikeWordBefore6(data)) return {DocumentFormat::Word2, data};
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

// A sub-document is known by its media type; it is never an Office Open XML package.
IdentifiedData IdentifyIn(const QByteArray& data, const QString& packageFolder) {
    if (packageFolder.isEmpty()) return Identify(data);
    if (!ZipArchive::LooksLikeZip(data)) return {DocumentFormat::Unknown, data, packageFolder};
    const ZipArchive zip(data);
    return {IdentifyOpenDocument(odt::OdfPackage(zip, packageFolder).MediaType()), data, packageFolder};
}

// The OpenDocument package or sub-document that identified data names.
template <typename Model, typename Read>
Model ReadOpenDocument(const IdentifiedData& identified, Read read) {
    const ZipArchive zip(identified.data);
    return read(odt::OdfPackage(zip, identified.packageFolder));
}

}  // namespace

DocumentFormat IdentifyFormat(const QByteArray& data, const QString& packageFolder) {
    return IdentifyIn(data, packageFolder).format;
}

bool StartsLikeOurFormat(const QByteArray& head) {
    return ZipArchive::LooksLikeZip(head) || head.startsWith("{\\rtf") || CompoundFile::LooksLikeCompoundFile(head) ||
           LooksLikeWordBefore6(head) || LooksLikeOldWorksheet(head);
}

DocumentKind KindOf(DocumentFormat format) {
    switch (format) {
        case DocumentFormat::Docx:
        case DocumentFormat::Odt:
        case DocumentFormat::Rtf:
        case DocumentFormat::Doc:
        case DocumentFormat::Word2:
            return DocumentKind::WordProcessing;
        case DocumentFormat::Xlsx:
        case DocumentFormat::Xls:
        case DocumentFormat::Ods:
            return DocumentKind::Spreadsheet;
        case DocumentFormat::Pptx:
        case DocumentFormat::Ppt:
        case DocumentFormat::Odp:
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
            return ReadOpenDocument<WordDocumentModel>(identified,
                                                       [](const auto& package) { return ReadOdtDocument(package); });
        case DocumentFormat::Rtf:
            return ReadRtfDocument(identified.data);
        case DocumentFormat::Doc:
            return ReadDocDocument(CompoundFile(identified.data));
        case DocumentFormat::Word2:
            return ReadWord2Document(identified.data);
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
        case DocumentFormat::Ods:
            return ReadOpenDocument<WorkbookModel>(identified,
                                                   [](const auto& package) { return ReadOdsWorkbook(package); });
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
        case DocumentFormat::Odp:
            return ReadOpenDocument<PresentationModel>(
                identified, [](const auto& package) { return ReadOdpPresentation(package); });
        default:
            WrongKind(identified.format, "a presentation");
    }
}

}  // namespace

// Every reader's model is taken from the budget of expanded text, whatever its format.
WordDocumentModel ReadWordDocumentModel(const QByteArray& data, const QString& packageFolder) {
    WordDocumentModel model = ReadWordDocument(IdentifyIn(data, packageFolder));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

WorkbookModel ReadWorkbookModel(const QByteArray& data, const QString& packageFolder) {
    WorkbookModel model = ReadWorkbook(IdentifyIn(data, packageFolder));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

PresentationModel ReadPresentationModel(const QByteArray& data, const QString& packageFolder) {
    PresentationModel model = ReadPresentation(IdentifyIn(data, packageFolder));
    CObjectBudget::SpendText(ExpandedTextSize(model));
    return model;
}

}  // namespace office::automation
