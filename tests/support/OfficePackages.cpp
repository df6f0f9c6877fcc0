#include "support/OfficePackages.h"

#include "support/OpcBuilder.h"

namespace test_support {

QByteArray MinimalWordPackage(const QByteArray& text) {
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "word/document.xml")
        .AddPart("word/document.xml",
                 "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>"
                 "<w:p><w:r><w:t>" +
                     text + "</w:t></w:r></w:p></w:body></w:document>")
        .Build();
}

QByteArray WordPackage(const QByteArray& body, const QString& mainContentType) {
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "word/document.xml")
        .AddPart("word/document.xml",
                 "<?xml version='1.0' encoding='UTF-8'?>\n<w:document "
                 "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>" +
                     body + "</w:body></w:document>",
                 mainContentType)
        .Build();
}

QByteArray MinimalWorkbookPackage(const QByteArray& rows) {
    const QByteArray main =
        "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
        "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
        .AddPart("xl/workbook.xml",
                 "<workbook " + main + "><sheets><sheet name='A' sheetId='1' r:id='rId1'/></sheets></workbook>")
        .Relate("xl/workbook.xml", "rId1", "worksheet", "worksheets/sheet1.xml")
        .AddPart("xl/worksheets/sheet1.xml", "<worksheet " + main + "><sheetData>" + rows + "</sheetData></worksheet>")
        .Build();
}

QByteArray MinimalPresentationPackage() {
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "ppt/presentation.xml")
        .AddPart("ppt/presentation.xml", "<p:presentation/>")
        .Build();
}

}  // namespace test_support
