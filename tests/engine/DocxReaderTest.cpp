/*
 * Checks ReadDocxDocument, which turns the bytes of a package into a WordDocumentModel. Each test
 * builds a small package in memory and compares the model's body text, shapes, inline shapes,
 * sections, notes and stored statistics with expected values. The helpers in the anonymous
 * namespace wrap XML fragments into a main document part that the package root relates to, so a
 * test writes only the body it cares about. Other parts and relationships are added through
 * OpcBuilder's chained calls. Failures go through DocumentErrorOf, whose string result is searched
 * for an expected message fragment. The last two tests read sample files from a fixtures directory
 * and compare ComputeTextStatistics of each body with the counts in reference.tsv.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <map>

#include "engine/DocumentError.h"
#include "engine/docx/DocxReader.h"
#include "text/TextStatistics.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"

using namespace engine;
using test_support::CompoundFileBuilder;
using test_support::DocumentErrorOf;
using test_support::OpcBuilder;

namespace {

// Declared on the root of every part built by Part, so fragments may use the w, r, wp, a, pic,
// wps, wpg, mc, m, v and o prefixes freely. Prefixes outside this set, such as c, x9 or s, must be
// declared on the element that uses them, as the chart and alternate-content cases do.
const QByteArray kNamespaces =
    "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
    "xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing' "
    "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
    "xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture' "
    "xmlns:wps='http://schemas.microsoft.com/office/word/2010/wordprocessingShape' "
    "xmlns:wpg='http://schemas.microsoft.com/office/word/2010/wordprocessingGroup' "
    "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006' "
    "xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math' "
    "xmlns:v='urn:schemas-microsoft-com:vml' xmlns:o='urn:schemas-microsoft-com:office:office'";

// Serves both as the target of the package root's officeDocument relationship and as the source
// part of the document's own relationships. Those relationships name their targets relative to
// word/, e.g. "header1.xml" or "embeddings/doc.docx".
const QString kDocument = "word/document.xml";

// One run whose spaces are preserved, so leading or trailing blanks such as " Two" reach the
// model. The text is spliced in unescaped, so it may carry markup or entity references like
// "&e11;".
QByteArray Paragraph(const QByteArray& text) {
    return "<w:p><w:r><w:t xml:space='preserve'>" + text + "</w:t></w:r></w:p>";
}

// Wraps raw run content. Unlike Paragraph, it adds no w:t, so callers can place tabs, breaks,
// field characters or drawings directly.
QByteArray WordRun(const QByteArray& content) { return "<w:r>" + content + "</w:r>"; }

// Builds the root element w:<root> carrying every namespace; the same helper yields document, hdr,
// ftr, styles, settings, footnotes and endnotes parts.
QByteArray Part(const QByteArray& root, const QByteArray& content) {
    return "<w:" + root + " " + kNamespaces + ">" + content + "</w:" + root + ">";
}

// A package whose main document holds this body content.
OpcBuilder WordPackage(const QByteArray& body) {
    // The reader reaches the main part only through the root relationship of type officeDocument.
    // Without it, or without the part it names, reading fails with "main document part is
    // missing".
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", kDocument)
        .AddPart(kDocument, Part("document", "<w:body>" + body + "</w:body>"));
    return builder;
}

// Any error the reader raises passes straight through, which lets DocumentErrorOf observe it in
// the failure tests.
WordDocumentModel Read(const OpcBuilder& builder) { return ReadDocxDocument(builder.Build()); }

// Shortcut for the many cases that only check the main story's text.
QString BodyOf(const QByteArray& body) { return Read(WordPackage(body)).body; }

// A drawing placed in the text: anchored (floating) or inline, holding one graphic.
QByteArray Drawing(bool floating, const QByteArray& graphicData) {
    // The tests show the split: a floating (wp:anchor) graphic lands in model.shapes. An inline
    // picture or chart lands in model.inlineShapes, while an inline text box still goes to
    // model.shapes.
    const QByteArray placement = floating ? "wp:anchor" : "wp:inline";
    // Extent, docPr and the graphicData uri are fixed; only the placement element and the graphic
    // inside vary between calls.
    return WordRun("<w:drawing><" + placement +
                   "><wp:extent cx='1' cy='1'/><wp:docPr id='1' name='x'/>"
                   "<a:graphic><a:graphicData uri='u'>" +
                   graphicData + "</a:graphicData></a:graphic></" + placement + "></w:drawing>");
}

// With textBox set, cNvSpPr gets txBox='1' and the reader reports kWordShapeTextBox. Without it,
// the same shape and text come back as kWordShapeAutoShape.
QByteArray TextBoxShape(const QByteArray& paragraphs, bool textBox = true) {
    return "<wps:wsp><wps:cNvSpPr" + QByteArray(textBox ? " txBox='1'" : "") +
           "/><wps:spPr/>"
           "<wps:txbx><w:txbxContent>" +
           paragraphs + "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp>";
}

}  // namespace

// Main-story conventions traced by the second case: each paragraph ends in \r. A plain w:br and
// w:cr give \v, while page and column breaks give \f. w:noBreakHyphen gives U+2011 and
// w:softHyphen gives U+00AD, so "a tab b br c" reads "a\tb\vc".
TEST(DocxReaderTest, BodyTextFollowsTheModelConventions) {
    // Table trace: the last paragraph mark of a cell serves as its end, so cell one gives
    // "a\rb\r". The nested table gives "inner\r", the empty paragraph after it "\r", and the third
    // cell with no paragraph still one "\r". No extra character marks a row.
    const struct {
        const char* name;
        // Symbol trace: w:char is read as hexadecimal and kept as that code point, so 'F0E0' stays
        // U+F0E0 whatever the font and '0041' becomes "A". The unparsable 'zz' adds nothing.
        QByteArray body;
        // Nested field trace: text between begin and separate is code, even a whole inner field
        // there, so "x" and "inner-code" vanish. Text between separate and end is result, and an
        // inner field placed in the result contributes its own result, giving "R1 R2". A field
        // that never reaches separate hides everything up to its end, even across a paragraph
        // mark.
        QString expected;
    } cases[] = {
        {"paragraphs", Paragraph("one") + Paragraph("two"), "one\rtwo\r"},
        {"tab, breaks and hyphens",
         "<w:p>" +
             WordRun("<w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type='page'/>"
                     "<w:t>d</w:t><w:br w:type='column'/><w:t>e</w:t><w:cr/><w:t>f</w:t>"
                     "<w:noBreakHyphen/><w:t>g</w:t><w:softHyphen/><w:t>h</w:t>") +
             "</w:p>",
         QString("a\tb\vc\fd\fe\vf") + QChar(0x2011) + "g" + QChar(0x00AD) + "h\r"},
        {"symbols keep their code, private-use symbol-font codes included",
         "<w:p>" + WordRun("<w:sym w:font='Wingdings' w:char='F0E0'/><w:sym w:char='0041'/><w:sym w:char='zz'/>") +
             "</w:p>",
         QString(QChar(0xF0E0)) + "A\r"},
        {"table cells end with a mark, nested tables too",
         "<w:tbl><w:tblPr/><w:tblGrid/><w:tr><w:trPr/><w:tc><w:tcPr/>" + Paragraph("a") + Paragraph("b") +
             "</w:tc><w:tc><w:tbl><w:tr><w:tc>" + Paragraph("inner") + "</w:tc></w:tr></w:tbl>" + Paragraph("") +
             "</w:tc><w:tc><w:tcPr/></w:tc></w:tr></w:tbl>" + Paragraph("after"),
         "a\rb\rinner\r\r\rafter\r"},
        {"simple field shows its result",
         "<w:p><w:fldSimple w:instr=' DATE '>" + WordRun("<w:t>today</w:t>") + "</w:fldSimple></w:p>", "today\r"},
        {"complex field shows its result, never its code",
         "<w:p>" + WordRun("<w:t xml:space='preserve'>see </w:t>") + WordRun("<w:fldChar w:fldCharType='begin'/>") +
             WordRun("<w:instrText> PAGEREF x </w:instrText>") + WordRun("<w:t>code</w:t>") +
             WordRun("<w:fldChar w:fldCharType='separate'/>") + WordRun("<w:t>7</w:t>") +
             WordRun("<w:fldChar w:fldCharType='end'/>") + WordRun("<w:t xml:space='preserve'> here</w:t>") + "</w:p>",
         "see 7 here\r"},
        {"a field nested in a field's code is code, one in its result is result",
         "<w:p>" + WordRun("<w:fldChar w:fldCharType='begin'/>") + WordRun("<w:instrText>IF </w:instrText>") +
             WordRun("<w:fldChar w:fldCharType='begin'/>") + WordRun("<w:t>x</w:t>") +
             WordRun("<w:fldChar w:fldCharType='separate'/>") + WordRun("<w:t>inner-code</w:t>") +
             WordRun("<w:fldChar w:fldCharType='end'/>") + WordRun("<w:fldChar w:fldCharType='separate'/>") +
             WordRun("<w:t>R1 </w:t>") + WordRun("<w:fldChar w:fldCharType='begin'/>") + WordRun("<w:t>y</w:t>") +
             WordRun("<w:fldChar w:fldCharType='separate'/>") + WordRun("<w:t>R2</w:t>") +
             WordRun("<w:fldChar w:fldCharType='end'/>") + WordRun("<w:fldChar w:fldCharType='end'/>") + "</w:p>",
         "R1 R2\r"},
        {"a field without a result shows nothing, also across paragraphs",
         "<w:p>" + WordRun("<w:t>a</w:t><w:fldChar w:fldCharType='begin'/><w:t>code</w:t>") + "</w:p><w:p>" +
             WordRun("<w:t>more code</w:t><w:fldChar w:fldCharType='end'/><w:t>b</w:t>") + "</w:p>",
         "a\rb\r"},
        {"content controls, smart tags, custom XML and hyperlinks show their content",
         "<w:sdt><w:sdtPr><w:alias w:val='Title'/><w:text/></w:sdtPr><w:sdtContent><w:p><w:customXml w:element='x'>"
         "<w:customXmlPr/><w:smartTag w:element='place'><w:smartTagPr/><w:hyperlink r:id='rId9'>" +
             WordRun("<w:t>linked</w:t>") + "</w:hyperlink></w:smartTag></w:customXml></w:p></w:sdtContent></w:sdt>",
         "linked\r"},
        {"inserted and moved-to text counts, deleted and moved-from text does not",
         "<w:p>" + WordRun("<w:t xml:space='preserve'>kept </w:t>") + "<w:ins w:id='1'>" +
             WordRun("<w:t xml:space='preserve'>added </w:t>") + "</w:ins><w:del w:id='2'>" +
             WordRun("<w:delText>removed </w:delText><w:tab/>") + "</w:del><w:moveFrom w:id='3'>" +
             WordRun("<w:t>away</w:t>") + "</w:moveFrom><w:moveTo w:id='4'>" + WordRun("<w:t>moved</w:t>") +
             "</w:moveTo></w:p>",
         "kept added moved\r"},
        {"directly hidden runs are left out",
         "<w:p>" + WordRun("<w:t xml:space='preserve'>shown </w:t>") +
             WordRun("<w:rPr><w:vanish/></w:rPr><w:t>hidden</w:t>") +
             WordRun("<w:rPr><w:vanish w:val='0'/></w:rPr><w:t>unhidden</w:t>") + "</w:p>",
         "shown unhidden\r"},
        {"equations count their text", "<w:p><m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath></w:p>", "x=1\r"},
        {"note and comment marks are no text",
         "<w:p>" + WordRun("<w:t>a</w:t><w:footnoteReference w:id='1'/>") +
             WordRun("<w:commentReference w:id='0'/><w:t>b</w:t>") + "</w:p>",
         "ab\r"},
        {"parts of shapes outside any shape are ignored",
         "<w:p><wps:cNvSpPr txBox='1'/><v:imagedata r:id='rId1'/><w:txbxContent>" + Paragraph("stray") +
             "</w:txbxContent>" + WordRun("<w:t>x</w:t>") + "</w:p>",
         "x\r"},
        {"list numbers are not text",
         "<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr>" + WordRun("<w:t>item</w:t>") +
             "</w:p>",
         "item\r"},
    };
    // Every case is checked even after one fails; the streamed name identifies which.
    for (const auto& test : cases) {
        EXPECT_EQ(BodyOf(test.body), test.expected) << test.name;
    }
}

// Hidden text is resolved through the style chain: MoreSecret is based on Secret, which sets
// w:vanish, so "inherited" disappears. A direct w:vanish with val 'false' on the next run
// overrides the paragraph style, so "shown1" stays. The character style HiddenChar hides
// "charstyle".
TEST(DocxReaderTest, HiddenTextFollowsStylesAndDirectFormatting) {
    const QByteArray styles =
        Part("styles",
             "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='20'/></w:rPr></w:rPrDefault></w:docDefaults>"
             "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'/>"
             "<w:style w:type='paragraph' w:styleId='Secret'><w:rPr><w:vanish/></w:rPr></w:style>"
             "<w:style w:type='paragraph' w:styleId='MoreSecret'><w:basedOn w:val='Secret'/></w:style>"
             "<w:style w:type='character' w:styleId='HiddenChar'><w:rPr><w:vanish/></w:rPr></w:style>"
             "<w:style w:type='character' w:styleId='Loop1'><w:basedOn w:val='Loop2'/></w:style>"
             "<w:style w:type='character' w:styleId='Loop2'><w:basedOn w:val='Loop1'/></w:style>");
    // Loop1 and Loop2 name each other as their base. The expected "shown2" shows that the cycle
    // ends without hiding the run and without hanging the reader.
    const QByteArray body = "<w:p><w:pPr><w:pStyle w:val='MoreSecret'/></w:pPr>" + WordRun("<w:t>inherited</w:t>") +
                            WordRun("<w:rPr><w:vanish w:val='false'/></w:rPr><w:t>shown1</w:t>") + "</w:p><w:p>" +
                            WordRun("<w:rPr><w:rStyle w:val='HiddenChar'/></w:rPr><w:t>charstyle</w:t>") +
                            WordRun("<w:rPr><w:rStyle w:val='Loop1'/></w:rPr><w:t>shown2</w:t>") + "</w:p>";
    OpcBuilder builder = WordPackage(body);
    // The styles part is found through a relationship of the main document. Its id rId1 repeats
    // the root's rId1 without conflict because each source part has its own relationship set.
    builder.AddPart("word/styles.xml", styles).Relate(kDocument, "rId1", "styles", "styles.xml");
    // Paragraph marks stay even where every run is hidden, which is why both "\r" survive.
    EXPECT_EQ(Read(builder).body, "shown1\rshown2\r");
}

// Only one branch of mc:AlternateContent may be read. Reading both would list the text box twice,
// and the counted branch decides the shape's text and type.
TEST(DocxReaderTest, AlternateContentIsReadOnce) {
    const QByteArray drawingChoice =
        "<mc:Choice Requires='wps'>" + Drawing(true, TextBoxShape(Paragraph("modern box"))) + "</mc:Choice>";
    // A VML shape with o:spt='202' and absolute positioning, which the second case shows is also
    // reported as a floating kWordShapeTextBox.
    const QByteArray vmlFallback = "<mc:Fallback>" +
                                   WordRun(
                                       "<w:pict><v:shape style='position:absolute' o:spt='202'><v:textbox>"
                                       "<w:txbxContent>" +
                                       Paragraph("legacy box") + "</w:txbxContent></v:textbox></v:shape></w:pict>") +
                                   "</mc:Fallback>";
    // boxText is the only text expected in the single shape; the body must stay "\r" in every
    // case.
    const struct {
        const char* name;
        QByteArray content;
        QString boxText;
    } cases[] = {
        {"an understood choice wins", drawingChoice + vmlFallback, "modern box\r"},
        {"an unknown requirement falls back",
         "<mc:Choice xmlns:x9='urn:unknown' Requires='x9'>" + WordRun("<w:t>never</w:t>") + "</mc:Choice>" +
             vmlFallback,
         "legacy box\r"},
        {"a prefix declared on the choice itself resolves",
         "<mc:Choice xmlns:s='http://schemas.microsoft.com/office/word/2010/wordprocessingShape' Requires='s'>" +
             Drawing(true, TextBoxShape(Paragraph("declared here"))) + "</mc:Choice>" + vmlFallback,
         "declared here\r"},
    };
    for (const auto& test : cases) {
        // Each case sits inside one otherwise empty paragraph, so any text leaking from the chosen
        // branch into the body would break the "\r" check.
        const WordDocumentModel model =
            Read(WordPackage("<w:p><mc:AlternateContent>" + test.content + "</mc:AlternateContent></w:p>"));
        // Exactly one shape proves the second branch was skipped. Two would mean both Choice and
        // Fallback were read.
        ASSERT_EQ(model.shapes.size(), 1u) << test.name;
        EXPECT_EQ(model.shapes[0].text, test.boxText) << test.name;
        EXPECT_EQ(model.shapes[0].type, kWordShapeTextBox) << test.name;
        EXPECT_EQ(model.body, "\r") << test.name;
    }
}

// Five floating items are expected in document order: a text box, a shape with text, a group, a
// floating picture and a floating text box read inline. The inline picture and the inline chart go
// to inlineShapes instead.
TEST(DocxReaderTest, ShapesKeepTheirTextOutOfTheBody) {
    const QByteArray innerGroup = "<wpg:grpSp><wpg:grpSpPr/>" + TextBoxShape(Paragraph("deep")) + "</wpg:grpSp>";
    // The group holds a text box, a picture and a nested group, three items in the order written.
    // The nested grpSp becomes a kWordShapeGroup whose single item holds "deep".
    const QByteArray group = "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr/>" + TextBoxShape(Paragraph("top")) +
                             "<pic:pic><pic:nvPicPr/></pic:pic>" + innerGroup + "</wpg:wgp>";
    const QByteArray body = "<w:p>" + WordRun("<w:t>body</w:t>") + Drawing(true, TextBoxShape(Paragraph("in a box"))) +
                            Drawing(true, TextBoxShape(Paragraph("on a shape"), false)) + Drawing(true, group) +
                            Drawing(false, "<pic:pic/>") + Drawing(true, "<pic:pic/>") +
                            Drawing(false, "<c:chart xmlns:c='urn:c'/>") +
                            Drawing(false, TextBoxShape(Paragraph("inline box"))) + "</w:p>";
    // Body text stays "body\r" because the paragraphs of every shape are stored on the shape, not
    // in the main story.
    const WordDocumentModel model = Read(WordPackage(body));

    EXPECT_EQ(model.body, "body\r");
    ASSERT_EQ(model.shapes.size(), 5u);
    EXPECT_EQ(model.shapes[0].type, kWordShapeTextBox);
    EXPECT_TRUE(model.shapes[0].hasText);
    EXPECT_EQ(model.shapes[0].text, "in a box\r");
    EXPECT_EQ(model.shapes[1].type, kWordShapeAutoShape);
    EXPECT_EQ(model.shapes[1].text, "on a shape\r");

    const WordShape& outer = model.shapes[2];
    EXPECT_EQ(outer.type, kWordShapeGroup);
    // Shapes inside a group appear only in groupItems, never again as top-level entries in
    // model.shapes.
    ASSERT_EQ(outer.groupItems.size(), 3u);
    EXPECT_EQ(outer.groupItems[0].text, "top\r");
    EXPECT_EQ(outer.groupItems[1].type, kWordShapePicture);
    ASSERT_EQ(outer.groupItems[2].groupItems.size(), 1u);
    EXPECT_EQ(outer.groupItems[2].type, kWordShapeGroup);
    EXPECT_EQ(outer.groupItems[2].groupItems[0].text, "deep\r");

    EXPECT_EQ(model.shapes[3].type, kWordShapePicture);  // the floating picture
    // An inline text box carries text, so it is listed where text is counted.
    EXPECT_EQ(model.shapes[4].text, "inline box\r");
    // The chart has no picture element, yet it is reported as kInlinePicture like the real inline
    // picture.
    ASSERT_EQ(model.inlineShapes.size(), 2u);  // the inline picture and the chart
    EXPECT_EQ(model.inlineShapes[0].type, kInlinePicture);
    EXPECT_EQ(model.inlineShapes[1].type, kInlinePicture);
}

// A text box anchored inside another text box is not nested in the model: both are top-level
// shapes, and the inner one is listed first. The outer box's text keeps only its own run,
// "outer\r", not the inner box's paragraph.
TEST(DocxReaderTest, TextBoxesInTextBoxesAreListedBesideEachOther) {
    const QByteArray inner = Drawing(true, TextBoxShape(Paragraph("inner")));
    const QByteArray outer =
        TextBoxShape("<w:p>" + WordRun("<w:t>outer</w:t>") + inner + Drawing(false, "<pic:pic/>") + "</w:p>");
    // The outer box also holds an inline picture, which must not appear in model.inlineShapes.
    const WordDocumentModel model = Read(WordPackage("<w:p>" + Drawing(true, outer) + "</w:p>"));
    ASSERT_EQ(model.shapes.size(), 2u);
    EXPECT_EQ(model.shapes[0].text, "inner\r");
    EXPECT_EQ(model.shapes[1].text, "outer\r");
    EXPECT_TRUE(model.inlineShapes.empty());  // inline pictures of a text box are not the document's
}

// VML objects follow the DrawingML rules. A v:shape whose type attribute is '#' plus a shapetype
// id takes o:spt from that shapetype and becomes a text box. A v:group positioned absolutely
// becomes a floating group. A v:rect flagged o:hr without absolute position becomes one inline
// shape.
TEST(DocxReaderTest, VmlShapesAndGroups) {
    const QByteArray body = WordRun(
        "<w:pict><v:shapetype id='_x0000_t202' o:spt='202'/>"
        "<v:shape type='#_x0000_t202' style='position:absolute;left:0'><v:textbox><w:txbxContent>" +
        Paragraph("vml box") +
        "</w:txbxContent></v:textbox></v:shape></w:pict>"
        "<w:pict><v:group style='position: absolute'><v:rect><v:textbox><w:txbxContent>" +
        Paragraph("in rect") +
        "</w:txbxContent></v:textbox></v:rect><v:group><v:shape><v:imagedata r:id='rId5'/></v:shape></v:group>"
        "</v:group></w:pict><w:pict><v:rect style='width:10pt' o:hr='t'/></w:pict>");
    // The VML objects contribute nothing to the body, leaving only the paragraph mark.
    const WordDocumentModel model = Read(WordPackage("<w:p>" + body + "</w:p>"));
    EXPECT_EQ(model.body, "\r");
    ASSERT_EQ(model.shapes.size(), 2u);
    EXPECT_EQ(model.shapes[0].type, kWordShapeTextBox);
    EXPECT_EQ(model.shapes[0].text, "vml box\r");
    const WordShape& group = model.shapes[1];
    EXPECT_EQ(group.type, kWordShapeGroup);
    // The group's rect carries text but no txBox marker, so it is an auto shape. The inner v:group
    // holding a v:shape with v:imagedata becomes a one-item group whose item is a picture.
    ASSERT_EQ(group.groupItems.size(), 2u);
    EXPECT_EQ(group.groupItems[0].type, kWordShapeAutoShape);
    EXPECT_EQ(group.groupItems[0].text, "in rect\r");
    ASSERT_EQ(group.groupItems[1].groupItems.size(), 1u);
    EXPECT_EQ(group.groupItems[1].groupItems[0].type, kWordShapePicture);
    ASSERT_EQ(model.inlineShapes.size(), 1u);  // the inline horizontal line
}

// Six objects are placed in one paragraph. Placement decides the list: a VML shape with
// position:absolute, or a w:drawing with wp:anchor, lands in model.shapes. Any other object lands
// in model.inlineShapes. The w:control object shows up in neither list, as the totals of three
// inline and two floating show.
TEST(DocxReaderTest, ObjectsKeepTheirClassAndData) {
    const QByteArray inlineEmbedded = WordRun(
        "<w:object><v:shape style='width:99pt;height:97pt'><v:imagedata r:id='rId20'/></v:shape>"
        "<o:OLEObject Type='Embed' ProgID='Word.Document.12' ShapeID='s1' r:id='rId21'/></w:object>");
    const QByteArray floatingEmbedded = WordRun(
        "<w:object><v:shape style='position:absolute;margin-left:5pt'/>"
        "<o:OLEObject Type='Embed' ProgID='Excel.Sheet.12' r:id='rId22'/></w:object>");
    const QByteArray inlineLinked = WordRun(
        "<w:object><v:shape/><o:OLEObject Type='Link' ProgID='Excel.Sheet.8' r:id='rId23'>"
        "<o:LinkType>EnhancedMetaFile</o:LinkType><o:FieldCodes>\\f 0</o:FieldCodes></o:OLEObject></w:object>");
    const QByteArray newerFloating = WordRun(
        "<w:object><w:drawing><wp:anchor><a:graphic><a:graphicData><pic:pic/></a:graphicData></a:graphic>"
        "</wp:anchor></w:drawing><w:objectEmbed w:progId='PowerPoint.Show.12' r:id='rId24'/></w:object>");
    const QByteArray newerLinked =
        WordRun("<w:object><w:objectLink w:progId='Word.Document.8' r:id='rId23'/></w:object>");
    const QByteArray control = WordRun("<w:object><v:shape/><w:control r:id='rId25' w:name='CheckBox1'/></w:object>");

    OpcBuilder builder = WordPackage("<w:p>" + inlineEmbedded + floatingEmbedded + inlineLinked + newerFloating +
                                     newerLinked + control + "</w:p>");
    // The embedded parts' bytes are what the test later expects in ole->data for the objects whose
    // r:id leads to them.
    builder.AddPart("word/embeddings/doc.docx", "DOCX BYTES")
        .AddPart("word/embeddings/sheet.xlsx", "XLSX BYTES")
        .Relate(kDocument, "rId21", "package", "embeddings/doc.docx")
        .Relate(kDocument, "rId22", "package", "embeddings/sheet.xlsx")
        .Relate(kDocument, "rId23", "oleObject", "file:///C:/book.xls", true)
        .Relate(kDocument, "rId24", "package", "embeddings/missing.pptx");
    const WordDocumentModel model = Read(builder);

    EXPECT_EQ(model.body, "\r");
    // Inline order follows the document: the inline embedded object, then the linked VML object,
    // then the linked w:objectLink. The control is skipped.
    ASSERT_EQ(model.inlineShapes.size(), 3u);
    EXPECT_EQ(model.inlineShapes[0].type, kInlineEmbeddedOle);
    EXPECT_EQ(model.inlineShapes[0].ole->progId, "Word.Document.12");
    EXPECT_FALSE(model.inlineShapes[0].ole->linked);
    EXPECT_EQ(model.inlineShapes[0].ole->data, "DOCX BYTES");
    EXPECT_EQ(model.inlineShapes[1].type, kInlineLinkedOle);
    EXPECT_EQ(model.inlineShapes[1].ole->progId, "Excel.Sheet.8");
    EXPECT_TRUE(model.inlineShapes[1].ole->linked);
    EXPECT_TRUE(model.inlineShapes[1].ole->data.isEmpty());
    EXPECT_EQ(model.inlineShapes[2].type, kInlineLinkedOle);
    EXPECT_EQ(model.inlineShapes[2].ole->progId, "Word.Document.8");

    // Floating order likewise: the absolutely positioned VML object, then the anchored drawing
    // with w:objectEmbed.
    ASSERT_EQ(model.shapes.size(), 2u);
    EXPECT_EQ(model.shapes[0].type, kWordShapeEmbeddedOle);
    EXPECT_EQ(model.shapes[0].ole->progId, "Excel.Sheet.12");
    EXPECT_EQ(model.shapes[0].ole->data, "XLSX BYTES");
    EXPECT_EQ(model.shapes[1].type, kWordShapeEmbeddedOle);
    EXPECT_EQ(model.shapes[1].ole->progId, "PowerPoint.Show.12");
    // rId24 points to a part that was never added. The object is still listed with its progId but
    // with empty data, so a missing embedding is not an error.
    EXPECT_TRUE(model.shapes[1].ole->data.isEmpty());  // its part is missing
}

// Three sections: the first two end in a paragraph's w:sectPr, the third is the body's final
// w:sectPr. In headers and footers, index 0 is the default page, 1 the first page and 2 the even
// page. A kind a section does not reference is inherited from the previous section and flagged
// linkToPrevious.
TEST(DocxReaderTest, SectionsLinkHeadersAndFootersToThePreviousSection) {
    const QByteArray first =
        "<w:sectPr><w:headerReference w:type='default' r:id='rH1'/>"
        "<w:headerReference w:type='first' r:id='rH2'/>"
        "<w:headerReference w:type='even' r:id='rH3'/>"
        "<w:footerReference w:type='default' r:id='rF1'/><w:titlePg/></w:sectPr>";
    const QByteArray second = "<w:sectPr><w:footerReference w:type='default' r:id='rF2'/></w:sectPr>";
    const QByteArray third =
        "<w:sectPr><w:headerReference w:type='first' r:id='rH1'/>"
        "<w:titlePg w:val='1'/></w:sectPr>";
    // The second paragraph carries only its section properties and no runs, which is where the
    // empty "\r" in the expected body comes from.
    const QByteArray body = "<w:p><w:pPr>" + first + "</w:pPr>" + WordRun("<w:t>one</w:t>") + "</w:p><w:p><w:pPr>" +
                            second + "</w:pPr></w:p>" + Paragraph("three") + third;
    const QByteArray floatingBox = Drawing(true, TextBoxShape(Paragraph("header box")));
    OpcBuilder builder = WordPackage(body);
    // settings.xml sets evenAndOddHeaders to 0, so the even header exists in the file but is not
    // in use.
    builder
        .AddPart("word/header1.xml", Part("hdr", "<w:p>" + WordRun("<w:t>Main header</w:t>") + floatingBox + "</w:p>"))
        .AddPart("word/header2.xml", Part("hdr", Paragraph("Title page")))
        .AddPart("word/header3.xml", Part("hdr", Paragraph("Even")))
        .AddPart("word/footer1.xml", Part("ftr", Paragraph("Foot 1")))
        .AddPart("word/footer2.xml", Part("ftr", Paragraph("Foot 2")))
        .AddPart("word/settings.xml", Part("settings", "<w:evenAndOddHeaders w:val='0'/>"))
        .Relate(kDocument, "rH1", "header", "header1.xml")
        .Relate(kDocument, "rH2", "header", "header2.xml")
        .Relate(kDocument, "rH3", "header", "header3.xml")
        .Relate(kDocument, "rF1", "footer", "footer1.xml")
        .Relate(kDocument, "rF2", "footer", "footer2.xml")
        .Relate(kDocument, "rS", "settings", "settings.xml");
    const WordDocumentModel model = Read(builder);

    EXPECT_EQ(model.body, "one\r\rthree\r");
    ASSERT_EQ(model.sections.size(), 3u);
    // exists says whether the page kind is in use, linkToPrevious whether the text came from an
    // earlier section, and text is the part's text. Each call passes the text also as the failure
    // message.
    const auto expect = [](const WordHeaderFooter& item, bool exists, bool linked, const QString& text) {
        EXPECT_EQ(item.exists, exists) << text.toStdString();
        EXPECT_EQ(item.linkToPrevious, linked) << text.toStdString();
        EXPECT_EQ(item.text, text);
    };
    expect(model.sections[0].headers[0], true, false, "Main header\r");
    expect(model.sections[0].headers[1], true, false, "Title page\r");
    // Section one's first-page footer has no reference and no earlier section to inherit from: it
    // exists because of w:titlePg, yet is unlinked and empty.
    expect(model.sections[0].headers[2], false, false, "Even\r");  // no different odd and even pages
    expect(model.sections[0].footers[0], true, false, "Foot 1\r");
    expect(model.sections[0].footers[1], true, false, "");
    expect(model.sections[1].headers[0], true, true, "Main header\r");
    // Section two lacks w:titlePg, so its first-page header is inherited as text but not in use.
    expect(model.sections[1].headers[1], false, true, "Title page\r");  // this section has no title page
    expect(model.sections[1].footers[0], true, false, "Foot 2\r");
    expect(model.sections[2].headers[0], true, true, "Main header\r");
    // Section three references rH1 for its first page, so its first-page header is its own
    // (unlinked) and holds the same text as the default header.
    expect(model.sections[2].headers[1], true, false, "Main header\r");
    expect(model.sections[2].footers[0], true, true, "Foot 2\r");

    // header1.xml is used twice but read once.
    ASSERT_EQ(model.headerFooterShapes.size(), 1u);
    // The floating box inside header1.xml goes to headerFooterShapes, not to the main story's
    // shapes.
    EXPECT_EQ(model.headerFooterShapes[0].text, "header box\r");
    EXPECT_TRUE(model.shapes.empty());
}

// evenAndOddHeaders with no val counts as on, so the even-page header is in use. The first-page
// header is not, since this section has no w:titlePg. The w:zoom before it shows the setting is
// found among other children.
TEST(DocxReaderTest, EvenPageHeadersExistWhenTheSettingsAskForThem) {
    OpcBuilder builder =
        WordPackage(Paragraph("x") + "<w:sectPr><w:headerReference w:type='even' r:id='rH'/></w:sectPr>");
    builder.AddPart("word/header1.xml", Part("hdr", Paragraph("Even")))
        .AddPart("word/settings.xml", Part("settings", "<w:zoom w:percent='100'/><w:evenAndOddHeaders/>"))
        .Relate(kDocument, "rH", "header", "header1.xml")
        .Relate(kDocument, "rS", "settings", "settings.xml");
    // The only w:sectPr is the body's own, so it is the single section.
    const WordDocumentModel model = Read(builder);
    ASSERT_EQ(model.sections.size(), 1u);
    EXPECT_TRUE(model.sections[0].headers[2].exists);
    EXPECT_EQ(model.sections[0].headers[2].text, "Even\r");
    EXPECT_FALSE(model.sections[0].headers[1].exists);

    // Without any w:sectPr there is still one section, with an empty default header.
    const WordDocumentModel plain = Read(WordPackage(Paragraph("x")));
    ASSERT_EQ(plain.sections.size(), 1u);
    EXPECT_TRUE(plain.sections[0].headers[0].exists);
    EXPECT_TRUE(plain.sections[0].headers[0].text.isEmpty());
}

// Footnotes are listed in the order their references appear in the main story, 3 then 2, not in id
// order. Separator, continuation separator and continuation notice notes are dropped. The note
// referenced only inside w:del is dropped too, as is one never referenced at all.
TEST(DocxReaderTest, NotesComeInReferenceOrderWithoutSeparators) {
    const QByteArray body = "<w:p>" + WordRun("<w:t>a</w:t><w:footnoteReference w:id='3'/>") +
                            WordRun("<w:footnoteReference w:id='2'/><w:endnoteReference w:id='2'/>") + "<w:del>" +
                            WordRun("<w:footnoteReference w:id='4'/>") + "</w:del></w:p>";
    const QByteArray footnotes =
        Part("footnotes",
             "<w:footnote w:type='separator' w:id='-1'><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
             "<w:footnote w:type='continuationSeparator' w:id='0'><w:p><w:r><w:continuationSeparator/></w:r></w:p>"
             "</w:footnote><w:footnote w:type='continuationNotice' w:id='1'>" +
                 Paragraph("continued") + "</w:footnote><w:footnote w:id='2'><w:p>" +
                 WordRun("<w:footnoteRef/><w:t xml:space='preserve'> Two</w:t>") +
                 "</w:p></w:footnote><w:footnote w:id='3'>" + Paragraph("Three") +
                 "</w:footnote>"
                 "<w:footnote w:id='4'>" +
                 Paragraph("Deleted") + "</w:footnote><w:footnote w:id='5'>" + Paragraph("Orphan") + "</w:footnote>");
    const QByteArray endnotes = Part("endnotes", "<w:endnote w:id='2'>" + Paragraph("End") + "</w:endnote>");
    OpcBuilder builder = WordPackage(body);
    builder.AddPart("word/footnotes.xml", footnotes)
        .AddPart("word/endnotes.xml", endnotes)
        .Relate(kDocument, "rN1", "footnotes", "footnotes.xml")
        .Relate(kDocument, "rN2", "endnotes", "endnotes.xml");
    // Footnote and endnote ids are separate: endnote 2 and footnote 2 coexist, each listed in its
    // own vector.
    const WordDocumentModel model = Read(builder);
    // Reference marks in the main story produce no text, leaving "a\r".
    EXPECT_EQ(model.body, "a\r");
    EXPECT_EQ(model.footnotes, (std::vector<QString>{"Three\r", " Two\r"}));
    EXPECT_EQ(model.endnotes, (std::vector<QString>{"End\r"}));
}

// The stored figures come from docProps/app.xml, reached through a root relationship of type
// extended-properties. Words is present but not checked here.
TEST(DocxReaderTest, StoredStatisticsComeFromTheExtendedProperties) {
    OpcBuilder builder = WordPackage(Paragraph("x"));
    builder
        .AddPart("docProps/app.xml",
                 "<Properties xmlns='http://schemas.openxmlformats.org/officeDocument/2006/extended-properties'>"
                 "<Pages>3</Pages><Words>99</Words><Lines>12</Lines><Paragraphs>4</Paragraphs></Properties>")
        .Relate("", "rId2", "extended-properties", "docProps/app.xml");
    const WordDocumentModel model = Read(builder);
    EXPECT_EQ(model.storedLines, 12);
    EXPECT_EQ(model.storedParagraphs, 4);
    EXPECT_EQ(model.storedPages, 3);

    // Without that part every stored figure is an empty optional rather than zero.
    const WordDocumentModel without = Read(WordPackage(Paragraph("x")));
    EXPECT_FALSE(without.storedLines.has_value());
    EXPECT_FALSE(without.storedPages.has_value());
}

// Every malformed input must end in a document error whose message contains the given fragment.
// Packages that are not zip archives or are cut short read as "damaged". Broken or foreign parts
// name the problem or the part. Compound files, with or without an encrypted package inside, get
// their own messages.
TEST(DocxReaderTest, BadInputEndsInDocumentError) {
    const QByteArray valid = WordPackage(Paragraph("x")).Build();
    OpcBuilder missingMain;
    missingMain.Relate("", "rId1", "officeDocument", kDocument).AddPart("word/other.xml", "<x/>");
    OpcBuilder notXml;
    notXml.Relate("", "rId1", "officeDocument", kDocument).AddPart(kDocument, "<w:document><w:body><w:p>");
    OpcBuilder notWord;
    notWord.Relate("", "rId1", "officeDocument", kDocument).AddPart(kDocument, "<workbook/>");
    // The header reference has no w:type, yet its part is still read, so the invalid XML there
    // surfaces and the message names header1.xml.
    OpcBuilder badHeader = WordPackage(Paragraph("x") + "<w:sectPr><w:headerReference r:id='rH'/></w:sectPr>");
    badHeader.AddPart("word/header1.xml", "not xml at all").Relate(kDocument, "rH", "header", "header1.xml");
    // A compound file holding EncryptionInfo and EncryptedPackage streams is reported with the
    // full password-protected message. One holding only a WordDocument stream is reported as a
    // compound file.
    const QByteArray encrypted = CompoundFileBuilder()
                                     .Stream("EncryptionInfo", QByteArray(64, '\4'))
                                     .Stream("EncryptedPackage", QByteArray(600, 'x'))
                                     .Build();
    const QByteArray legacy = CompoundFileBuilder().Stream("WordDocument", QByteArray(600, 'x')).Build();

    const struct {
        const char* name;
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"not a zip", "plain text, not a package", "damaged"},
        {"truncated zip", valid.left(valid.size() / 2), "damaged"},
        {"no main part", missingMain.Build(), "main document part is missing"},
        {"main part not XML", notXml.Build(), "not valid XML"},
        {"main part not a word document", notWord.Build(), "unexpected content"},
        {"header part not XML", badHeader.Build(), "header1.xml"},
        {"password-protected", encrypted, "The document is password-protected (encrypted)."},
        {"compound file without a package", legacy, "compound file"},
    };
    for (const auto& test : cases) {
        // The reason is searched as a substring, so only the fragment listed has to appear in the
        // message.
        EXPECT_NE(DocumentErrorOf([&] { ReadDocxDocument(test.file); }).find(test.reason), std::string::npos)
            << test.name;
    }
}

// Each case opens one structure 1000 times, and the reader must stop with "nested too deeply"
// rather than recurse until the stack runs out. Tables, DrawingML groups, text boxes holding
// anchored text boxes and VML groups are all bounded.
TEST(DocxReaderTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const auto nest = [](const QByteArray& open, const QByteArray& inner, const QByteArray& close) {
        // For example nest("<a>", "x", "</a>") gives 1000 openings, the inner content, then 1000
        // matching closings.
        return open.repeated(1000) + inner + close.repeated(1000);
    };
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"tables", nest("<w:tbl><w:tr><w:tc>", Paragraph("x"), "</w:tc></w:tr></w:tbl>")},
        {"groups", "<w:p>" + Drawing(true, nest("<wpg:wgp>", "<pic:pic/>", "</wpg:wgp>")) + "</w:p>"},
        {"text boxes", nest("<w:p><w:r><w:drawing><wp:anchor><a:graphic><a:graphicData><wps:wsp><wps:txbx>"
                            "<w:txbxContent>",
                            Paragraph("x"),
                            "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
                            "</w:drawing></w:r></w:p>")},
        {"VML groups",
         "<w:p>" + WordRun("<w:pict>" + nest("<v:group>", "<v:rect/>", "</v:group>") + "</w:pict>") + "</w:p>"},
    };
    for (const auto& test : cases) {
        EXPECT_NE(DocumentErrorOf([&] { BodyOf(test.body); }).find("nested too deeply"), std::string::npos)
            << test.name;
    }
    // Wrappers that carry no structure of their own may nest as deep as the file goes.
    const QByteArray wrappers = nest("<w:sdt><w:sdtContent>", Paragraph("deep"), "</w:sdtContent></w:sdt>");
    EXPECT_EQ(BodyOf(wrappers.repeated(10)), QString("deep\r").repeated(10));
}

// An w:altChunk imports another part as paragraphs of the story at the place it stands, between
// "before" and "after". How it is read depends on the part's content type, or on the file
// extension when no type is given. A missing part or one of an unimported format adds nothing and
// raises no error.
TEST(DocxReaderTest, ImportedChunksAreParagraphsOfTheStory) {
    const QString wordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    const QByteArray page =
        "<HTML><head><style>p {}</style></head><body><p>Hello <b>web</b>&nbsp;"
        "page</p></body></HTML>";
    const struct {
        const char* name;
        // An empty part makes the relationship point to "absent.html" and adds no part.
        QString part;  // none: the chunk names a part that is not there
        QByteArray content;
        QString contentType;
        QString chunkText;
    } cases[] = {
        {"word", "word/chunk.xml", Part("document", "<w:body>" + Paragraph("one") + Paragraph("two") + "</w:body>"),
         wordType, "one\rtwo\r"},
        // in its own case, which the count takes alike and the analysis needs for sentence ends
        {"web page", "word/chunk.html", page, "text/html", "Hello web page\r"},
        {"web page known by its extension", "word/chunk.htm", page, "", "Hello web page\r"},
        // the white space between blocks stays the count's: none where they touch
        {"web page of blocks", "word/chunk.html", "<div>One. Two.</div><p>Three</p>\n<p>Four</p>", "text/html",
         "One. Two.Three\rFour\r"},
        {"plain text", "word/chunk.txt", "line one\r\nline two\nline three", "text/plain",
         "line one\rline two\rline three\r"},
        {"rtf", "word/chunk.rtf", "{\\rtf1 Rich\\par text}", "application/rtf", "Rich\rtext\r"},
        {"a format not imported", "word/chunk.bin", "data", "application/octet-stream", ""},
        {"missing part", "", "", "", ""},
    };
    for (const auto& test : cases) {
        OpcBuilder builder = WordPackage(Paragraph("before") + "<w:altChunk r:id='rId9'/>" + Paragraph("after"));
        // mid(5) drops the leading "word/" so the target is relative to the main part's folder,
        // e.g. "word/chunk.html" becomes "chunk.html".
        builder.Relate(kDocument, "rId9", "aFChunk", test.part.isEmpty() ? "absent.html" : test.part.mid(5));
        if (!test.part.isEmpty()) {
            builder.AddPart(test.part, test.content, test.contentType);
        }
        EXPECT_EQ(Read(builder).body, "before\r" + test.chunkText + "after\r") << test.name;
    }

    // A chunk that imports itself ends where nesting is bounded.
    OpcBuilder selfImport = WordPackage("<w:altChunk r:id='rId9'/>");
    selfImport.Relate(kDocument, "rId9", "aFChunk", "chunk.xml")
        .Relate("word/chunk.xml", "rId9", "aFChunk", "chunk.xml")
        .AddPart("word/chunk.xml", Part("document", "<w:body><w:altChunk r:id='rId9'/></w:body>"), wordType);
    EXPECT_NE(DocumentErrorOf([&] { Read(selfImport); }).find("nested too deeply"), std::string::npos);
}

// Any DOCTYPE makes the part invalid. e0 holds three letters and each later entity repeats the one
// before ten times, so e11 would expand to 10^11 copies if entities were honoured. Rejecting the
// declaration keeps that from ever being expanded.
TEST(DocxReaderTest, DocumentTypeDeclarationsAreRefused) {
    QByteArray declarations = "<!ENTITY e0 'lol'>";
    for (int level = 1; level < 12; ++level) {
        declarations += "<!ENTITY e" + QByteArray::number(level) + " '" +
                        ("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "'>";
    }
    const QByteArray bomb = "<?xml version='1.0'?><!DOCTYPE w:document [" + declarations + "]>" +
                            Part("document", "<w:body>" + Paragraph("&e11;") + "</w:body>");
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", kDocument).AddPart(kDocument, bomb);
    EXPECT_NE(DocumentErrorOf([&] { Read(builder); }).find("not valid XML"), std::string::npos);

    // A SYSTEM entity naming a local file must not be resolved; the part is refused as invalid XML
    // before any expansion happens.
    const QByteArray external = "<?xml version='1.0'?><!DOCTYPE w:document [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" +
                                Part("document", "<w:body>" + Paragraph("[&x;]") + "</w:body>");
    OpcBuilder externalBuilder;
    externalBuilder.Relate("", "rId1", "officeDocument", kDocument).AddPart(kDocument, external);
    // Packages may not carry document type declarations: nothing declared in one is read.
    EXPECT_NE(DocumentErrorOf([&] { Read(externalBuilder); }).find("not valid XML"), std::string::npos);
}

namespace {

// Sample files live in a folder below the fixtures directory named by the macro.
QString SamplePath(const QString& file) { return QDir(LEXITALLY_FIXTURES_DIR "/samples/real/docx").filePath(file); }

// EXPECT_TRUE rather than ASSERT_TRUE, since a fatal assertion cannot return from a function that
// has a value. If opening fails, the failure is recorded and readAll of the unopened file hands
// the reader empty bytes.
WordDocumentModel ReadSample(const QString& file) {
    QFile sample(SamplePath(file));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << file.toStdString();
    return ReadDocxDocument(sample.readAll());
}

}  // namespace

// reference.tsv counts each sample's body as another word processor extracts it. Every
// sample matches it except where our reading of the document differs on purpose, listed here
// with our own counts.
TEST(DocxReaderTest, RealSamplesMatchTheReferenceBodyCounts) {
    // The defaulted equality compares all three counts, so one EXPECT_EQ covers words, characters
    // and characters with spaces.
    struct Counts {
        uint32_t words, characters, charactersWithSpaces;
        bool operator==(const Counts&) const = default;
    };
    // The reference counts the optional hyphen (w:softHyphen) as a visible character, and
    // one standing alone between spaces as a word. The word processor shows an optional
    // hyphen only where a line breaks at it, and our rules (docs/word-counting.md) count it
    // as nothing: 2 and 3 characters fewer, and bug65649 has two paragraphs holding nothing
    // but an optional hyphen, 2 words fewer.
    const std::map<QString, Counts> ours = {
        {"Open-XML-SDK__632404333468899776_PFVI_Nutrition.docx", {1302, 6965, 8250}},
        {"poi__bug65649.docx", {38644, 241145, 269138}},
    };
    // Text mode turns line endings into '\n', and trimmed() then removes it before splitting.
    QFile reference(SamplePath("reference.tsv"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly | QIODevice::Text));
    // The first line names the columns and carries no counts.
    reference.readLine();  // header
    int samples = 0;
    while (!reference.atEnd()) {
        const QStringList fields = QString::fromUtf8(reference.readLine()).trimmed().split(u'\t');
        // Each row is file name, words, characters, characters with spaces; any other field count
        // stops the test.
        ASSERT_EQ(fields.size(), 4);
        const QString& file = fields[0];
        // Counts are computed from the main story only, the same text the reference covers.
        const TextStatistics statistics = ComputeTextStatistics(ReadSample(file).body);
        const Counts counted{statistics.words, statistics.characters, statistics.charactersWithSpaces};
        const auto own = ours.find(file);
        // A file listed in ours takes those counts instead of the row's.
        const Counts expected =
            own != ours.end() ? own->second : Counts{fields[1].toUInt(), fields[2].toUInt(), fields[3].toUInt()};
        // The computed counts are printed so a mismatch shows the new figures directly.
        EXPECT_EQ(counted, expected) << file.toStdString() << ": " << counted.words << " " << counted.characters << " "
                                     << counted.charactersWithSpaces;
        ++samples;
    }
    // Guards against reference rows being lost: all 25 listed samples must have been read.
    EXPECT_EQ(samples, 25);
}

// Spot checks on real files that the structure beyond the body survives: a floating text box with
// its text, stored page count, first-page and linked headers and footers, an embedded object with
// its raw bytes, and the notes.
TEST(DocxReaderTest, RealSamplesKeepTheirShapesSectionsNotesAndObjects) {
    const WordDocumentModel flood = ReadSample("Open-XML-SDK__Outreach_Toolkit_2007_After_the_Flood_Fact_Sheet_1.docx");
    ASSERT_EQ(flood.shapes.size(), 1u);
    EXPECT_EQ(flood.shapes[0].type, kWordShapeTextBox);
    EXPECT_TRUE(flood.shapes[0].text.startsWith("for more information\r"));
    EXPECT_EQ(flood.storedPages, 1);

    const WordDocumentModel sections = ReadSample("docx4j__sections_multiple.docx");
    ASSERT_EQ(sections.sections.size(), 2u);
    EXPECT_TRUE(sections.sections[0].headers[1].exists);
    EXPECT_TRUE(sections.sections[0].headers[1].text.startsWith(QString::fromUtf8("Section 1 – first page")));
    // In the second section the default header is its own while the default footer is carried over
    // from the first.
    EXPECT_FALSE(sections.sections[1].headers[0].linkToPrevious);
    EXPECT_TRUE(sections.sections[1].footers[0].linkToPrevious);

    const WordDocumentModel nutrition = ReadSample("Open-XML-SDK__632404333468899776_PFVI_Nutrition.docx");
    ASSERT_EQ(nutrition.inlineShapes.size(), 1u);
    EXPECT_EQ(nutrition.inlineShapes[0].type, kInlineEmbeddedOle);
    EXPECT_EQ(nutrition.inlineShapes[0].ole->progId, "Word.Picture.8");
    // The object's data is its embedded part's raw bytes, checked through the first four of them.
    EXPECT_TRUE(nutrition.inlineShapes[0].ole->data.startsWith("\xD0\xCF\x11\xE0"));

    const WordDocumentModel endnote = ReadSample("Open-XML-SDK__endnote.docx");
    ASSERT_EQ(endnote.endnotes.size(), 1u);
    // The endnote reference mark yields no text, so the endnote starts with the space that
    // followed it.
    EXPECT_TRUE(endnote.endnotes[0].startsWith(" Endnote often used"));
    EXPECT_EQ(ReadSample("poi__bug65649.docx").footnotes.size(), 6u);
}
