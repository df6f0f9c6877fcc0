#include "engine/ods/OdsReader.h"

#include "engine/DocumentError.h"
#include "engine/ods/OdsSheetReader.h"
#include "engine/odt/OdfContent.h"
#include "engine/odt/OdfPackage.h"
#include "engine/xml/XmlReading.h"
#include "engine/xml/XmlStreamReader.h"

namespace engine {

WorkbookModel ReadOdsWorkbook(const odt::OdfPackage& package) {
    odt::OdfContent parts(package);
    WorkbookModel workbook;
    if (!parts.Content()) {
        return workbook;  // a template of styles alone
    }
    odt::OdfHiddenStyles styles =
        parts.Styles() ? odt::OdfStyleSheets::Read(*parts.Styles()).common : odt::OdfHiddenStyles();
    xml::XmlStreamReader reader(*parts.Content());
    odt::OdfContent::EnterBody(reader, u"spreadsheet", styles,
                               QT_TRANSLATE_NOOP("DocumentError", "The document is not an OpenDocument spreadsheet."));
    ods::OdsSheetReader sheets(reader, package, styles, parts.SpaceBudget());
    while (xml::NextChild(reader)) {
        if (xml::Is(reader, u"table")) {
            workbook.sheets.push_back(sheets.Read());
        } else {
            reader.skipCurrentElement();
        }
    }
    xml::ThrowIfError(reader, odt::kOdfContentPart);
    return workbook;
}

WorkbookModel ReadOdsWorkbook(const QByteArray& fileBytes) {
    const ZipArchive zip(fileBytes);
    return ReadOdsWorkbook(odt::OdfPackage(zip));
}

}  // namespace engine
