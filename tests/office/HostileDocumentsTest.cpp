// Small documents that describe far more text than they hold, generated here. Each is read
// as the counters read it and ends in the reason given, within the limits of DocumentError.h.
#include <gtest/gtest.h>

#include <functional>

#include "engine/DocumentError.h"
#include "office/automation/DocumentOpener.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"

using namespace office::automation;
using test_support::DocumentErrorOf;
using test_support::OpcBuilder;

namespace {

// These namespace declarations are pasted into each root element, so the parts parse as the
// WordprocessingML, SpreadsheetML and PresentationML that their readers look for.
const QByteArray kWord =
    "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
const QByteArray kSheet =
    "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
const QByteArray kSlide =
    "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
    "xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main'";

// Text of 8 KB that repeated references expand past the budget of expanded text.
const QByteArray kLongText = QByteArray("words ").repeated(8192 / 6);
// 8192 / 6 gives 1365 repetitions of six characters, 8190 in all. 20,000 references to that text
// come to 163,800,000 characters, which is above the 128 million the expected reason names.
constexpr int kReferences = 20000;  // 20,000 x 8 KB: 160 million characters

// 20,000 cells showing one shared string.
QByteArray CellsSharingOneString() {
    QByteArray rows;
    // Each row holds one cell of shared-string type whose value 0 points at the only entry of the
    // shared string table, so every cell expands to the whole long text.
    for (int row = 1; row <= kReferences; ++row)
        rows +=
            "<row r='" + QByteArray::number(row) + "'><c r='A" + QByteArray::number(row) + "' t='s'><v>0</v></c></row>";
    // The workbook relates to one sheet and, separately, to the shared string part. The sheet
    // carries all 20,000 rows.
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
        .AddPart("xl/workbook.xml",
                 "<workbook " + kSheet + "><sheets><sheet name='A' sheetId='1' r:id='rId1'/></sheets></workbook>")
        .Relate("xl/workbook.xml", "rId1", "worksheet", "worksheets/sheet1.xml")
        .AddPart("xl/worksheets/sheet1.xml",
                 "<worksheet " + kSheet + "><sheetData>" + rows + "</sheetData></worksheet>")
        .Relate("xl/workbook.xml", "rIdS", "sharedStrings", "sharedStrings.xml")
        .AddPart("xl/sharedStrings.xml", "<sst " + kSheet + "><si><t>" + kLongText + "</t></si></sst>")
        .Build();
}

// 20,000 entries of the slide list naming one slide.
QByteArray SlidesListingOneSlide() {
    QByteArray ids;
    // Each slide id is distinct, starting at 256, but every one uses relationship rId2, so the
    // list names slide1 20,000 times.
    for (int i = 0; i < kReferences; ++i) ids += "<p:sldId id='" + QByteArray::number(256 + i) + "' r:id='rId2'/>";
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "ppt/presentation.xml")
        .AddPart("ppt/presentation.xml",
                 "<p:presentation " + kSlide + "><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>")
        .Relate("ppt/presentation.xml", "rId2", "slide", "slides/slide1.xml")
        .AddPart(
            "ppt/slides/slide1.xml",
            "<p:sld " + kSlide +
                "><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/><p:sp><p:nvSpPr><p:cNvPr id='2' "
                "name='t'/><p:cNvSpPr txBox='1'/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>" +
                kLongText + "</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>")
        .Build();
}

// 20,000 sections, each with its own reference to one header.
QByteArray SectionsSharingOneHeader() {
    // Every section break carries its own default header reference to the same rH relationship, so
    // the header's text is reached once per section.
    const QByteArray section =
        "<w:p><w:pPr><w:sectPr><w:headerReference w:type='default' r:id='rH'/></w:sectPr></w:pPr></w:p>";
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", "word/document.xml")
        .AddPart("word/document.xml",
                 "<w:document " + kWord + "><w:body>" + section.repeated(kReferences) + "</w:body></w:document>")
        .Relate("word/document.xml", "rH", "header", "header1.xml")
        .AddPart("word/header1.xml", "<w:hdr " + kWord + "><w:p><w:r><w:t>" + kLongText + "</w:t></w:r></w:p></w:hdr>")
        .Build();
}

}  // namespace

TEST(HostileDocumentsTest, RepeatedTextStopsAtTheBudgetOfExpandedText) {
    // This is matched as a substring, so any wording around it in the full reason does not matter.
    const char* const kTooLarge =
        "too large to be counted (its text, with repeated parts, exceeds 128 million characters)";
    // Each case pairs a generated file with the reader that would open that kind of document.
    const struct {
        const char* name;
        QByteArray file;
        std::function<void(const QByteArray&)> read;
    } cases[] = {
        {"cells sharing one string", CellsSharingOneString(), [](const QByteArray& d) { ReadWorkbookModel(d); }},
        {"slides listing one slide", SlidesListingOneSlide(), [](const QByteArray& d) { ReadPresentationModel(d); }},
        {"sections sharing one header", SectionsSharingOneHeader(),
         [](const QByteArray& d) { ReadWordDocumentModel(d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The package must stay under 200 KB, so the failure comes from the expanded text and not
        // from the size of the file.
        EXPECT_LT(c.file.size(), 200 * 1024);
        // DocumentErrorOf runs the reader and returns, as text, the reason of the document error
        // it ends in.
        const std::string error = DocumentErrorOf([&] { c.read(c.file); });
        EXPECT_NE(error.find(kTooLarge), std::string::npos) << error;
    }
}
