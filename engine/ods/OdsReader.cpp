#include "engine/ods/OdsReader.h"

#include "engine/DocumentError.h"
#include "engine/ods/OdsSheetReader.h"
#include "engine/odt/OdfContent.h"
#include "engine/odt/OdfPackage.h"
#include "engine/xml/XmlReading.h"

namespace engine {

WorkbookModel ReadOdsWorkbook(const odt::OdfPackage& package) {
    return odt::ReadOdfBody<WorkbookModel>(
        package, u"spreadsheet", QT_TRANSLATE_NOOP("DocumentError", "The document is not an OpenDocument spreadsheet."),
        [&](xml::XmlStreamReader& reader, const odt::OdfHiddenStyles& styles, qint64& spaceBudget) {
            WorkbookModel workbook;
            ods::OdsSheetReader sheets(reader, package, styles, spaceBudget);
            while (xml::NextChild(reader)) {
                if (xml::Is(reader, u"table")) {
                    workbook.sheets.push_back(sheets.Read());
                } else {
                    reader.skipCurrentElement();
                }
            }
            return workbook;
        });
}

WorkbookModel ReadOdsWorkbook(const QByteArray& fileBytes) {
    const ZipArchive zip(fileBytes);
    return ReadOdsWorkbook(odt::OdfPackage(zip));
}

}  // namespace engine
