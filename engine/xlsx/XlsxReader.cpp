#include "engine/xlsx/XlsxReader.h"

#include "engine/DocumentError.h"
#include "engine/xlsb/BinaryParts.h"
#include "engine/xlsx/RichText.h"
#include "engine/xlsx/SheetShapes.h"
#include "engine/xlsx/WorkbookPartFormat.h"
#include "engine/xlsx/WorksheetReader.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

namespace {

using xlsx::SheetEntry;

std::vector<SheetEntry> ReadSheetList(const QByteArray& xml, const QString& partName) {
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, u"workbook", partName);
    std::vector<SheetEntry> sheets;
    while (xml::NextChild(reader)) {
        if (!xml::Is(reader, u"sheets")) {
            reader.skipCurrentElement();
            continue;
        }
        while (xml::NextChild(reader)) {
            if (xml::Is(reader, u"sheet")) {
                sheets.push_back({xml::Attribute(reader, u"name"), xml::RelationshipAttribute(reader, u"id")});
            }
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, partName);
    return sheets;
}

std::vector<QString> ReadSharedStrings(const QByteArray& xml, const QString& partName) {
    std::vector<QString> strings;
    xml::XmlStreamReader reader(xml);
    xml::EnterRoot(reader, u"sst", partName);
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"si")) {
            strings.push_back(xlsx::ReadRichText(reader));
        } else {
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, partName);
    return strings;
}

const xlsx::WorkbookPartFormat kXmlParts{ReadSheetList, ReadSharedStrings, xlsx::ReadWorksheetPart,
                                         xlsx::ReadCommentShapes};

// A binary workbook's main part is a .bin part of records.
const xlsx::WorkbookPartFormat& PartFormatOf(const QString& workbookPart) {
    return workbookPart.endsWith(u".bin", Qt::CaseInsensitive) ? xlsb::BinaryPartFormat() : kXmlParts;
}

std::vector<QString> ReadSharedStrings(const OpcPackage& package, const QString& workbookPart,
                                       const xlsx::WorkbookPartFormat& format) {
    const QString partName = package.TargetOfType(workbookPart, QStringLiteral("/sharedStrings"));
    const std::optional<QByteArray> part = partName.isEmpty() ? std::nullopt : package.Zip().TryRead(partName);
    return part ? format.sharedStrings(*part, partName) : std::vector<QString>();
}

// Drawing shapes first, then comments, as the sheet's shape collection lists them.
std::vector<SheetShape> ReadSheetShapes(const OpcPackage& package, const QString& sheetPart,
                                        const QString& drawingRelationshipId, const xlsx::WorkbookPartFormat& format) {
    std::vector<SheetShape> shapes;
    const QString drawingPart =
        drawingRelationshipId.isEmpty() ? QString() : package.TargetOfId(sheetPart, drawingRelationshipId);
    if (const auto xml = drawingPart.isEmpty() ? std::nullopt : package.Zip().TryRead(drawingPart)) {
        shapes = xlsx::ReadDrawingShapes(package, *xml, drawingPart);
    }
    const QString commentsPart = package.TargetOfType(sheetPart, QStringLiteral("/comments"));
    if (const auto part = commentsPart.isEmpty() ? std::nullopt : package.Zip().TryRead(commentsPart)) {
        for (SheetShape& comment : format.comments(*part, commentsPart)) {
            shapes.push_back(std::move(comment));
        }
    }
    return shapes;
}

}  // namespace

WorkbookModel ReadXlsxWorkbook(const OpcPackage& package) {
    const QString workbookPart = package.MainPart();
    const std::optional<QByteArray> workbookData =
        workbookPart.isEmpty() ? std::nullopt : package.Zip().TryRead(workbookPart);
    if (!workbookData) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "The document is damaged (no workbook part)."));
    }
    const xlsx::WorkbookPartFormat& format = PartFormatOf(workbookPart);
    const std::vector<QString> sharedStrings = ReadSharedStrings(package, workbookPart, format);
    WorkbookModel workbook;
    for (const SheetEntry& entry : format.sheetList(*workbookData, workbookPart)) {
        // Chart sheets, dialog sheets and macro sheets are not worksheets.
        const OpcPackage::Relationship* relationship = package.RelationshipOfId(workbookPart, entry.relationshipId);
        if (relationship == nullptr || relationship->external || !relationship->type.endsWith(u"/worksheet")) {
            continue;
        }
        const QString& sheetPart = relationship->target;
        xlsx::WorksheetContent content = format.worksheet(package.Zip().Read(sheetPart), sheetPart, sharedStrings);
        Worksheet& sheet = workbook.sheets.emplace_back();
        sheet.name = entry.name;
        sheet.cells = std::move(content.cells);
        sheet.shapes = ReadSheetShapes(package, sheetPart, content.drawingRelationshipId, format);
    }
    return workbook;
}

WorkbookModel ReadXlsxWorkbook(const QByteArray& packageBytes) {
    return ReadXlsxWorkbook(OpcPackage(ZipArchive(packageBytes)));
}

}  // namespace engine
