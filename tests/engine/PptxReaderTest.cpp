#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "engine/DocumentError.h"
#include "engine/drawingml/OfficeShapeTypes.h"
#include "engine/package/ZipArchive.h"
#include "engine/pptx/PptxReader.h"
#include "engine/xlsx/XlsxReader.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"

using namespace engine;
using test_support::OpcBuilder;

namespace {

const QByteArray kNamespaces =
    "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
    "xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' "
    "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'";

QByteArray SlideXml(const QByteArray& shapes, const QByteArray& root = "p:sld") {
    return "<" + root + " " + kNamespaces + "><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + shapes +
           "</p:spTree></p:cSld></" + root + ">";
}

// A presentation whose slides hold the given shapes, listed in the given order of part numbers.
OpcBuilder PresentationPackage(const std::vector<QByteArray>& slideShapes, const std::vector<int>& order = {}) {
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "ppt/presentation.xml");
    QByteArray ids;
    for (size_t i = 0; i < slideShapes.size(); ++i) {
        const QString number = QString::number(order.empty() ? i + 1 : order[i]);
        ids += "<p:sldId id='" + QByteArray::number(256 + int(i)) + "' r:id='rId" + number.toUtf8() + "'/>";
    }
    for (size_t i = 0; i < slideShapes.size(); ++i) {
        const QString number = QString::number(i + 1);
        builder.AddPart("ppt/slides/slide" + number + ".xml", SlideXml(slideShapes[i]))
            .Relate("ppt/presentation.xml", "rId" + number, "slide", "slides/slide" + number + ".xml");
    }
    builder.AddPart("ppt/presentation.xml",
                    "<p:presentation " + kNamespaces + "><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>");
    return builder;
}

QByteArray Shape(const QByteArray& name, const QByteArray& nonVisual, const QByteArray& paragraphs) {
    return "<p:sp><p:nvSpPr><p:cNvPr id='2' name='" + name + "'/>" + nonVisual + "</p:nvSpPr><p:spPr/>" +
           (paragraphs.isNull() ? QByteArray() : "<p:txBody><a:bodyPr/>" + paragraphs + "</p:txBody>") + "</p:sp>";
}

QByteArray Paragraph(const QByteArray& text) {
    return "<a:p><a:r><a:rPr lang='en-US'/><a:t>" + text + "</a:t></a:r></a:p>";
}

QByteArray GraphicFrame(const QByteArray& name, const QByteArray& uri, const QByteArray& data) {
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id='9' name='" + name +
           "'/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr><p:xfrm/><a:graphic><a:graphicData uri='" + uri +
           "'>" + data + "</a:graphicData></a:graphic></p:graphicFrame>";
}

QByteArray TableCell(const QByteArray& text) {
    return "<a:tc><a:txBody><a:bodyPr/>" + Paragraph(text) + "</a:txBody><a:tcPr/></a:tc>";
}

std::string ErrorOf(const QByteArray& package) {
    return test_support::DocumentErrorOf([&] { ReadPptxPresentation(package); });
}

QString SamplePath(const char* file) { return QDir(LEXITALLY_FIXTURES_DIR "/samples/real/pptx").filePath(file); }

void CollectText(const std::vector<SlideShape>& shapes, QString& text) {
    for (const SlideShape& shape : shapes) {
        text += u'\n' + shape.text;
        CollectText(shape.groupItems, text);
        for (const auto& row : shape.tableRows) {
            CollectText(row, text);
        }
    }
}

}  // namespace

TEST(PptxReaderTest, ReadsSlidesInPresentationOrderWithTheirNotes) {
    OpcBuilder builder =
        PresentationPackage({Shape("Title 1", "<p:cNvSpPr/><p:nvPr><p:ph type='title'/></p:nvPr>", Paragraph("Budget")),
                             Shape("First", "", Paragraph("Opening"))},
                            {2, 1});
    builder
        .AddPart("ppt/notesSlides/notesSlide1.xml",
                 SlideXml("<p:sp><p:nvSpPr><p:cNvPr id='2' name='Slide Image'/><p:cNvSpPr/><p:nvPr>"
                          "<p:ph type='sldImg'/></p:nvPr></p:nvSpPr><p:spPr/></p:sp>" +
                              Shape("Notes", "<p:cNvSpPr/><p:nvPr><p:ph type='body' idx='1'/></p:nvPr>",
                                    Paragraph("Speak slowly")),
                          "p:notes"))
        .Relate("ppt/slides/slide1.xml", "rId7", "notesSlide", "../notesSlides/notesSlide1.xml");
    const PresentationModel presentation = ReadPptxPresentation(builder.Build());

    ASSERT_EQ(presentation.slides.size(), 2u);
    const Slide& first = presentation.slides[0];
    ASSERT_EQ(first.shapes.size(), 1u);
    EXPECT_EQ(first.shapes[0].text, "Opening");
    EXPECT_TRUE(first.notesShapes.empty());
    const Slide& second = presentation.slides[1];
    ASSERT_EQ(second.shapes.size(), 1u);
    EXPECT_EQ(second.shapes[0].type, kSlideShapePlaceholder);
    EXPECT_EQ(second.shapes[0].name, "Title 1");
    EXPECT_EQ(second.shapes[0].text, "Budget");
    ASSERT_EQ(second.notesShapes.size(), 2u);
    EXPECT_FALSE(second.notesShapes[0].hasTextFrame);
    EXPECT_TRUE(second.notesShapes[1].hasTextFrame);
    EXPECT_EQ(second.notesShapes[1].text, "Speak slowly");
}

TEST(PptxReaderTest, ReadsShapeKindsTextGroupsAndTables) {
    const QByteArray shapes =
        Shape("Box", "<p:cNvSpPr txBox='1'/><p:nvPr/>",
              "<a:p><a:r><a:t>one </a:t></a:r><a:r><a:t>line</a:t></a:r><a:br/><a:r><a:t>two</a:t></a:r></a:p>"
              "<a:p><a:fld id='{1}' type='slidenum'><a:t>4</a:t></a:fld></a:p><a:p><a:r><a:t>   </a:t></a:r></a:p>") +
        Shape("Rectangle", "", QByteArray()) +
        "<p:grpSp><p:nvGrpSpPr><p:cNvPr id='5' name='Group'/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" +
        Shape("Inner", "<p:cNvSpPr txBox='1'/><p:nvPr/>", Paragraph("grouped")) +
        "<p:pic><p:nvPicPr><p:cNvPr id='6' name='Picture'/><p:cNvPicPr/><p:nvPr/></p:nvPicPr></p:pic></p:grpSp>" +
        GraphicFrame("Table", "http://schemas.openxmlformats.org/drawingml/2006/table",
                     "<a:tbl><a:tblPr/><a:tblGrid/><a:tr h='0'>" + TableCell("top left") + TableCell("top right") +
                         "</a:tr><a:tr h='0'>" + TableCell("bottom left") + TableCell("bottom right") +
                         "</a:tr></a:tbl>") +
        GraphicFrame("Chart", "http://schemas.openxmlformats.org/drawingml/2006/chart",
                     "<c:chart r:id='rId3' "
                     "xmlns:c='urn:c'/>") +
        "<p:cxnSp><p:nvCxnSpPr><p:cNvPr id='8' name='Connector'/></p:nvCxnSpPr></p:cxnSp>";
    const std::vector<SlideShape> read =
        ReadPptxPresentation(PresentationPackage({shapes}).Build()).slides.at(0).shapes;

    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[0].type, kSlideShapeTextBox);
    EXPECT_EQ(read[0].name, "Box");
    EXPECT_TRUE(read[0].hasTextFrame);
    EXPECT_EQ(read[0].text, "one line\vtwo\r4\r   ");
    EXPECT_EQ(read[1].type, kSlideShapeAutoShape);
    EXPECT_FALSE(read[1].hasTextFrame);
    EXPECT_EQ(read[2].type, kSlideShapeGroup);
    EXPECT_EQ(read[2].name, "Group");
    ASSERT_EQ(read[2].groupItems.size(), 2u);
    EXPECT_EQ(read[2].groupItems[0].text, "grouped");
    EXPECT_EQ(read[2].groupItems[1].type, kSlideShapePicture);
    EXPECT_FALSE(read[2].groupItems[1].hasTextFrame);
    EXPECT_EQ(read[3].type, kSlideShapeTable);
    ASSERT_EQ(read[3].tableRows.size(), 2u);
    ASSERT_EQ(read[3].tableRows[1].size(), 2u);
    EXPECT_EQ(read[3].tableRows[0][1].text, "top right");
    EXPECT_EQ(read[3].tableRows[1][0].text, "bottom left");
    EXPECT_TRUE(read[3].tableRows[1][0].hasTextFrame);
    EXPECT_EQ(read[4].type, drawingml::kOfficeShapeChart);
    EXPECT_FALSE(read[4].hasTextFrame);
    EXPECT_FALSE(read[5].hasTextFrame);
}

TEST(PptxReaderTest, ReadsEmbeddedAndLinkedOleObjects) {
    const QByteArray oleUri = "http://schemas.openxmlformats.org/presentationml/2006/ole";
    const QByteArray embedded =
        "<mc:AlternateContent><mc:Choice xmlns:v='urn:schemas-microsoft-com:vml' Requires='v'>"
        "<p:oleObj spid='_x0000_s1026' name='Worksheet' r:id='rId3' progId='Excel.Sheet.12'><p:embed/></p:oleObj>"
        "</mc:Choice><mc:Fallback><p:oleObj name='Worksheet' r:id='rId3' progId='Excel.Sheet.12'><p:embed/><p:pic/>"
        "</p:oleObj></mc:Fallback></mc:AlternateContent>";
    const QByteArray linkedByElement =
        "<p:oleObj name='Doc' r:id='rId4' progId='Word.Document.12'><p:link "
        "updateAutomatic='1'/></p:oleObj>";
    const QByteArray linkedByRelationship = "<p:oleObj name='Doc' r:id='rId5' progId='Word.Document.8'/>";
    const QByteArray workbook = OpcBuilder()
                                    .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
                                    .AddPart("xl/workbook.xml",
                                             "<workbook xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/"
                                             "relationships'><sheets><sheet name='S' r:id='rId1'/></sheets></workbook>")
                                    .AddPart("xl/worksheets/sheet1.xml",
                                             "<worksheet><sheetData><row r='1'><c r='A1' t='inlineStr'>"
                                             "<is><t>embedded text</t></is></c></row></sheetData></worksheet>")
                                    .Relate("xl/workbook.xml", "rId1", "worksheet", "worksheets/sheet1.xml")
                                    .Build();
    OpcBuilder builder = PresentationPackage({GraphicFrame("Object 1", oleUri, embedded) +
                                              GraphicFrame("Object 2", oleUri, linkedByElement) +
                                              GraphicFrame("Object 3", oleUri, linkedByRelationship)});
    builder.AddPart("ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx", workbook)
        .Relate("ppt/slides/slide1.xml", "rId3", "package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx")
        .Relate("ppt/slides/slide1.xml", "rId4", "oleObject", "file:///C:/Docs/a.docx", true)
        .Relate("ppt/slides/slide1.xml", "rId5", "oleObject", "file:///C:/Docs/b.doc", true);
    const std::vector<SlideShape> shapes = ReadPptxPresentation(builder.Build()).slides.at(0).shapes;

    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].type, kSlideShapeEmbeddedOle);
    EXPECT_EQ(shapes[0].name, "Object 1");
    ASSERT_TRUE(shapes[0].ole);
    EXPECT_EQ(shapes[0].ole->progId, "Excel.Sheet.12");
    EXPECT_FALSE(shapes[0].ole->linked);
    const WorkbookModel inner = ReadXlsxWorkbook(shapes[0].ole->data);
    EXPECT_EQ(inner.sheets.at(0).cells.at(0).text, "embedded text");
    for (const SlideShape& linked : {shapes[1], shapes[2]}) {
        EXPECT_EQ(linked.type, kSlideShapeLinkedOle);
        ASSERT_TRUE(linked.ole);
        EXPECT_TRUE(linked.ole->linked);
        EXPECT_TRUE(linked.ole->data.isEmpty());
    }
    EXPECT_EQ(shapes[2].ole->progId, "Word.Document.8");
}

TEST(PptxReaderTest, BrokenPresentationsAreDocumentErrors) {
    const QByteArray deepGroups =
        QByteArray("<p:grpSp><p:nvGrpSpPr/>").repeated(1000) + QByteArray("</p:grpSp>").repeated(1000);
    const struct {
        const char* label;
        QByteArray package;
        const char* expected;
    } cases[] = {
        {"groups 1000 deep", PresentationPackage({deepGroups}).Build(), "nested too deeply"},
        {"slide not xml", PresentationPackage({"<p:sp><p:txBody><a:p>"}).Build(), "not valid XML"},
        {"slide missing",
         PresentationPackage({})
             .Relate("ppt/presentation.xml", "rId1", "slide", "slides/none.xml")
             .AddPart("ppt/presentation.xml", "<p:presentation " + kNamespaces +
                                                  "><p:sldIdLst><p:sldId id='256' r:id='rId1'/></p:sldIdLst>"
                                                  "</p:presentation>")
             .Build(),
         "missing"},
        {"a workbook",
         OpcBuilder()
             .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
             .AddPart("xl/workbook.xml", "<workbook/>")
             .Build(),
         "unexpected content"},
        {"no main part", OpcBuilder().Build(), "no presentation"},
    };
    for (const auto& test : cases) {
        EXPECT_NE(ErrorOf(test.package).find(test.expected), std::string::npos)
            << test.label << ": " << ErrorOf(test.package);
    }
}

// The word counts stored in the samples are the producing application's own estimates, so
// they only bound what the slides and notes hold.
TEST(PptxReaderTest, ReadsTheRealSamples) {
    const struct {
        const char* file;
        size_t slides;
        int storedWords;
    } samples[] = {
        {"Open-XML-SDK__Table_Large.pptx", 1, 94},
        {"Open-XML-SDK__typical.pptx", 15, 1245},
        {"poi__56812.pptx", 1, 9},
        {"tika__testComment.pptx", 1, 4},
        {"tika__testPPT_embedded_two_slides.pptx", 2, 18},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        const PresentationModel presentation =
            ReadPptxPresentation(OpcPackage(ZipArchive::FromFile(SamplePath(sample.file))));
        ASSERT_EQ(presentation.slides.size(), sample.slides);
        QString text;
        for (const Slide& slide : presentation.slides) {
            CollectText(slide.notesShapes, text);
            CollectText(slide.shapes, text);
        }
        const qsizetype words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
        EXPECT_GE(words, sample.storedWords * 7 / 10);
        EXPECT_LE(words, sample.storedWords * 13 / 10 + 5);
    }

    const PresentationModel embedded =
        ReadPptxPresentation(OpcPackage(ZipArchive::FromFile(SamplePath("tika__testPPT_embedded_two_slides.pptx"))));
    const std::vector<SlideShape>& shapes = embedded.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 7u);
    EXPECT_EQ(shapes[0].text, "The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(shapes[4].type, kSlideShapeEmbeddedOle);
    EXPECT_EQ(shapes[4].ole->progId, "Excel.Sheet.12");
    EXPECT_FALSE(ReadXlsxWorkbook(shapes[4].ole->data).sheets.empty());
    EXPECT_EQ(shapes[6].ole->progId, "Word.Document.8");
    EXPECT_TRUE(shapes[6].ole->data.startsWith("\xD0\xCF\x11\xE0"));

    const PresentationModel table =
        ReadPptxPresentation(OpcPackage(ZipArchive::FromFile(SamplePath("Open-XML-SDK__Table_Large.pptx"))));
    const SlideShape& frame = table.slides[0].shapes.at(1);
    EXPECT_EQ(frame.type, kSlideShapeTable);
    ASSERT_GE(frame.tableRows.size(), 2u);
    EXPECT_EQ(frame.tableRows[0][1].text, "Major");
    EXPECT_EQ(frame.tableRows[1][0].text, "Office Theme");
}
