// Feeds arbitrary XML to one part of a small, otherwise valid workbook or presentation, so
// that the fuzzer spends its time in the XML readers rather than on zip structure. The first
// byte picks the part.
#include <QByteArray>
#include <array>

#include "engine/DocumentError.h"
#include "engine/pptx/PptxReader.h"
#include "engine/xlsx/XlsxReader.h"
#include "support/ZipBuilder.h"

namespace {

using test_support::ZipBuilder;
// Every entry is stored, so the fuzzed bytes appear verbatim in the archive.
constexpr ZipBuilder::Method kStored = ZipBuilder::Method::Stored;
// Ends in a slash so Rel can append the relationship type; chopped(1) drops it to form the
// namespace for the r: prefix.
const QByteArray kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

QByteArray Rels(const QByteArray& elements) {
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + elements +
           "</Relationships>";
}

// Builds one relationship whose Type is kRelationships followed by the short type name, e.g.
// ".../relationships/worksheet".
QByteArray Rel(const char* id, const char* type, const char* target) {
    return "<Relationship Id='" + QByteArray(id) + "' Type='" + kRelationships + type + "' Target='" + target + "'/>";
}

// name must match a key in WorkbookPackage or PresentationPackage; presentation picks which
// package is built and which reader runs.
struct FuzzedPart {
    const char* name;
    bool presentation;
};

// Indexed by the first input byte modulo 8, e.g. 13 gives 5, ppt/presentation.xml, read as a
// presentation.
constexpr std::array<FuzzedPart, 8> kParts = {{
    {"xl/workbook.xml", false},
    {"xl/sharedStrings.xml", false},
    {"xl/worksheets/sheet1.xml", false},
    {"xl/drawings/drawing1.xml", false},
    {"xl/comments1.xml", false},
    {"ppt/presentation.xml", true},
    {"ppt/slides/slide1.xml", true},
    {"ppt/notesSlides/notesSlide1.xml", true},
}};

// Relationships chain root → workbook → sheet1 → drawing and comments; the sheet's rId1 resolves
// through workbook.xml.rels and the drawing's rId1 through sheet1.xml.rels.
QByteArray WorkbookPackage(const QString& fuzzedName, const QByteArray& xml) {
    const QByteArray r = "xmlns:r='" + kRelationships.chopped(1) + "'";
    const std::array<std::pair<QString, QByteArray>, 5> parts = {{
        {"xl/workbook.xml", "<workbook " + r + "><sheets><sheet name='S' r:id='rId1'/></sheets></workbook>"},
        {"xl/sharedStrings.xml", "<sst><si><t>a</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + r + "><sheetData/><drawing r:id='rId1'/></worksheet>"},
        {"xl/drawings/drawing1.xml", "<wsDr/>"},
        {"xl/comments1.xml", "<comments/>"},
    }};
    ZipBuilder zip;
    zip.Add("_rels/.rels", Rels(Rel("rId1", "officeDocument", "xl/workbook.xml")), kStored)
        .Add(
            "xl/_rels/workbook.xml.rels",
            Rels(Rel("rId1", "worksheet", "worksheets/sheet1.xml") + Rel("rId2", "sharedStrings", "sharedStrings.xml")),
            kStored)
        .Add("xl/worksheets/_rels/sheet1.xml.rels",
             Rels(Rel("rId1", "drawing", "../drawings/drawing1.xml") + Rel("rId2", "comments", "../comments1.xml")),
             kStored);
    // A fuzzedName not in this array, such as a presentation part, matches nothing and leaves
    // every part valid.
    for (const auto& [name, content] : parts) {
        zip.Add(name, name == fuzzedName ? xml : content, kStored);
    }
    return zip.Build();
}

// The slide relates to its notes slide and to an embedded package, ppt/e.xlsx, whose content is
// only the two bytes "PK".
QByteArray PresentationPackage(const QString& fuzzedName, const QByteArray& xml) {
    const QByteArray r = "xmlns:r='" + kRelationships.chopped(1) + "'";
    const std::array<std::pair<QString, QByteArray>, 3> parts = {{
        {"ppt/presentation.xml", "<presentation " + r +
                                     "><sldIdLst><sldId id='256' r:id='rId1'/></sldIdLst>"
                                     "</presentation>"},
        {"ppt/slides/slide1.xml", "<sld><cSld><spTree/></cSld></sld>"},
        {"ppt/notesSlides/notesSlide1.xml", "<notes><cSld><spTree/></cSld></notes>"},
    }};
    ZipBuilder zip;
    zip.Add("_rels/.rels", Rels(Rel("rId1", "officeDocument", "ppt/presentation.xml")), kStored)
        .Add("ppt/_rels/presentation.xml.rels", Rels(Rel("rId1", "slide", "slides/slide1.xml")), kStored)
        .Add("ppt/slides/_rels/slide1.xml.rels",
             Rels(Rel("rId1", "notesSlide", "../notesSlides/notesSlide1.xml") + Rel("rId2", "package", "../e.xlsx")),
             kStored)
        .Add("ppt/e.xlsx", "PK", kStored);
    for (const auto& [name, content] : parts) {
        zip.Add(name, name == fuzzedName ? xml : content, kStored);
    }
    return zip.Build();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    // The part picked decides the whole package: workbook parts never reach the presentation
    // reader.
    const FuzzedPart& part = kParts[data[0] % kParts.size()];
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        if (part.presentation) {
            engine::ReadPptxPresentation(PresentationPackage(part.name, xml));
        } else {
            engine::ReadXlsxWorkbook(WorkbookPackage(part.name, xml));
        }
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
