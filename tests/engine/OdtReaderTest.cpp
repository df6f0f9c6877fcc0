/*
 * Checks that ReadOdtDocument turns an OpenDocument text package into a WordDocumentModel: body
 * text with paragraph marks, footnotes and endnotes, floating and inline shapes, embedded objects,
 * master-page headers and footers, and stored counts from meta.xml. Packages are mostly built in
 * memory with ZipBuilder, and the helpers below wrap a fragment of office:text in a complete
 * package so each case states only the XML that matters. Read turns the builder into bytes at the
 * moment of reading, so a test may Add more parts after OdtPackage. Broken, encrypted, mistyped or
 * too deeply nested input must throw a DocumentError whose message holds a given phrase, and a few
 * sample files check the body counts against real documents.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "engine/DocumentError.h"
#include "engine/odt/OdtReader.h"
#include "text/TextStatistics.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"
#include "support/DocFileBuilder.h"
#include "support/OdfPackages.h"
#include "support/ZipBuilder.h"

using namespace engine;
using test_support::CompoundFileBuilder;
using test_support::DocFileBuilder;
using test_support::DocumentErrorOf;
using test_support::ZipBuilder;

namespace {

// Shared namespace declarations, spliced into hand-written root elements (document-content,
// document-styles, document-meta) so their prefixes resolve.
const QByteArray& kNamespaces = test_support::kOdfNamespaces;

// Builds only the content.xml bytes for a text body; the repeated-spaces test uses its size as the
// yardstick for how long the body may grow.
QByteArray Content(const QByteArray& text) { return test_support::OdfContent("text", text); }

// Manifest for the text media type with extra file entries, for tests that put the package
// together part by part.
QByteArray Manifest(const QByteArray& entries) {
    return test_support::OdfManifest(test_support::kOdtMediaType, entries);
}

// An OpenDocument text whose office:text holds this content.
ZipBuilder OdtPackage(const QByteArray& text, const QByteArray& manifestEntries = {}) {
    // The manifest entries let a test declare embedded object folders and their media types next
    // to the default parts.
    return test_support::OdfPackage(test_support::kOdtMediaType, "text", text, manifestEntries);
}

// Build runs on every call, so parts added to the builder after OdtPackage are part of what the
// reader sees.
WordDocumentModel Read(const ZipBuilder& zip) { return ReadOdtDocument(zip.Build()); }

// Keeps only the body, for cases where notes, shapes and headers do not matter.
QString BodyOf(const QByteArray& text) { return Read(OdtPackage(text)).body; }

// The anchor decides where the reader files the frame: "as-char" frames become inline shapes,
// while "char" and "paragraph" frames become floating shapes, as the shape tests below show.
QByteArray Frame(const QByteArray& anchor, const QByteArray& content) {
    return "<draw:frame text:anchor-type='" + anchor + "' svg:width='1in'>" + content + "</draw:frame>";
}

// Wraps paragraphs in a draw:text-box frame, anchored to the paragraph by default, so the reader
// lists it as a floating text box.
QByteArray TextBox(const QByteArray& paragraphs, const QByteArray& anchor = "paragraph") {
    return Frame(anchor, "<draw:text-box>" + paragraphs + "</draw:text-box>");
}

}  // namespace

// Each case feeds a fragment of office:text and compares the whole body: \r ends each paragraph or
// heading, \v stands for a line break and \t for a tab, while list numbers, comments, hidden
// sections, deleted changes, index templates and ruby text add nothing.
TEST(OdtReaderTest, BodyTextFollowsTheModelConventions) {
    const struct {
        const char* name;
        // In the white-space case the leading newline and spaces vanish and runs collapse to one
        // space, text:s adds one space and text:c='3' adds three, so "three <text:s/>four" keeps
        // two spaces; the soft page break adds nothing and the space after it stays.
        QByteArray text;
        // In the table case the one-paragraph cell gives just "h\r", so a cell's last paragraph
        // mark also serves as its cell mark.
        QString expected;
    } cases[] = {
        {"paragraphs, headings, spans and links",
         "<text:h text:outline-level='1'><text:number>1.</text:number>Title</text:h><text:p>a <text:span>b</text:span>"
         "<text:a xlink:href='x'>c</text:a></text:p>",
         "Title\ra bc\r"},
        {"white space collapses, text:s and tabs count",
         "<text:p>\n   one   two\n\tthree <text:s/>four<text:s text:c='3'/>five<text:tab/>six"
         "<text:line-break/>seven<text:soft-page-break/> </text:p>",
         "one two three  four   five\tsix\vseven \r"},
        {"list numbers are not text",
         "<text:list><text:list-item><text:number>1.</text:number><text:p>first</text:p></text:list-item>"
         "<text:list-item><text:list><text:list-item><text:p>nested</text:p></text:list-item></text:list>"
         "</text:list-item></text:list>",
         "first\rnested\r"},
        {"table cells end with a mark",
         "<table:table><table:table-columns><table:table-column/></table:table-columns><table:table-header-rows>"
         "<table:table-row><table:table-cell><text:p>h</text:p></table:table-cell></table:table-row>"
         "</table:table-header-rows><table:table-row><table:table-cell><text:p>a</text:p><text:p>b</text:p>"
         "</table:table-cell><table:covered-table-cell/><table:table-cell><table:table><table:table-row>"
         "<table:table-cell><text:p>in</text:p></table:table-cell></table:table-row></table:table>"
         "</table:table-cell></table:table-row></table:table>",
         "h\ra\rb\r\rin\r"},
        {"deleted changes stay out, inserted ones count",
         "<text:tracked-changes><text:changed-region text:id='c1'><text:deletion><text:p>gone</text:p>"
         "</text:deletion></text:changed-region></text:tracked-changes><text:p>kept<text:change text:change-id='c1'/>"
         " <text:change-start text:change-id='c2'/>added<text:change-end text:change-id='c2'/></text:p>",
         "kept added\r"},
        {"annotations, hidden sections, index templates and ruby guides are not text",
         "<text:p>a<office:annotation><text:p>comment</text:p></office:annotation>b</text:p>"
         "<text:section text:name='s' text:display='none'><text:p>hidden</text:p></text:section>"
         "<text:section text:name='t'><text:p>shown</text:p></text:section>"
         "<text:table-of-content><text:table-of-content-source><text:index-title-template>Contents"
         "</text:index-title-template></text:table-of-content-source><text:index-body><text:p>Entry 1</text:p>"
         "</text:index-body></text:table-of-content><text:p><text:ruby><text:ruby-base>漢</text:ruby-base>"
         "<text:ruby-text>かん</text:ruby-text></text:ruby></text:p>",
         "ab\rshown\rEntry 1\r漢\r"},
        {"field results count",
         "<text:p>Page <text:page-number text:select-page='current'>3</text:page-number></text:p>", "Page 3\r"},
    };
    for (const auto& test : cases) {
        // The case name is printed with any failure, since all cases share one test.
        EXPECT_EQ(BodyOf(test.text), test.expected) << test.name;
    }
}

// Notes are taken out of the running text and their citations are dropped; a footnote and a note
// without a class go to footnotes and the endnote goes to endnotes, each list in document order.
TEST(OdtReaderTest, NotesLeaveTheBodyInTextOrder) {
    const WordDocumentModel model = Read(OdtPackage(
        "<text:p>a<text:note text:id='n1' text:note-class='footnote'><text:note-citation>1</text:note-citation>"
        "<text:note-body><text:p>First note</text:p></text:note-body></text:note> b<text:note text:id='n2' "
        "text:note-class='endnote'><text:note-citation>i</text:note-citation><text:note-body><text:p>End</text:p>"
        "</text:note-body></text:note><text:note text:id='n3'><text:note-citation>2</text:note-citation>"
        "<text:note-body><text:p>Second</text:p></text:note-body></text:note></text:p>"));
    // Only the text around the notes is left: "a" and " b" join to "a b".
    EXPECT_EQ(model.body, "a b\r");
    // n3 has no note-class and still lands among the footnotes, after n1.
    EXPECT_EQ(model.footnotes, (std::vector<QString>{"First note\r", "Second\r"}));
    EXPECT_EQ(model.endnotes, (std::vector<QString>{"End\r"}));
}

// Comments are no story of the word processor's: neither their notes nor their drawings count.
TEST(OdtReaderTest, CommentsKeepTheirNotesAndDrawings) {
    // The annotation holds a paragraph with a note and a text box; neither "remark", the note nor
    // the box may reach the body, the footnotes or the shapes.
    const WordDocumentModel model = Read(OdtPackage(
        "<text:p>a<office:annotation><text:p>remark<text:note><text:note-body><text:p>note</text:p></text:note-body>"
        "</text:note></text:p>" +
        TextBox("<text:p>boxed</text:p>") + "</office:annotation> b</text:p>"));
    EXPECT_EQ(model.body, "a b\r");
    EXPECT_TRUE(model.footnotes.empty());
    EXPECT_TRUE(model.shapes.empty());
}

// Shapes keep their own text out of the body and list it on the shape, with groups nesting their
// items and text boxes inside text boxes listed as separate shapes.
TEST(OdtReaderTest, FramesAndDrawingShapesKeepTheirText) {
    // A group holding a group with a custom shape, followed by a text box, gives two levels of
    // groupItems.
    const QByteArray nested =
        "<draw:g><draw:g><draw:custom-shape><text:p>deep</text:p></draw:custom-shape>"
        "</draw:g>" +
        TextBox("<text:p>grouped</text:p>") + "</draw:g>";
    // In reading order: a text box, a custom shape with a title and geometry, the group, an
    // as-char picture, a char-anchored picture holding an empty paragraph, and a text box that
    // holds another text box.
    const WordDocumentModel model = Read(
        OdtPackage("<text:p>body" + TextBox("<text:p>boxed</text:p>") +
                   "<draw:custom-shape text:anchor-type='paragraph'><svg:title>alt</svg:title><draw:enhanced-geometry/>"
                   "<text:p>on a shape</text:p></draw:custom-shape>" +
                   nested + Frame("as-char", "<draw:image xlink:href='Pictures/a.png'/>") +
                   Frame("char", "<draw:image xlink:href='Pictures/a.png'><text:p/></draw:image>") +
                   TextBox("<text:p>outer" + TextBox("<text:p>inner</text:p>") + "</text:p>") + "</text:p>"));
    // None of the shape text, nor the picture frames, adds to the body: only "body" and its
    // paragraph mark remain.
    EXPECT_EQ(model.body, "body\r");
    // Six floating shapes, because the as-char picture is inline and not counted here.
    ASSERT_EQ(model.shapes.size(), 6u);
    EXPECT_EQ(model.shapes[0].type, kWordShapeTextBox);
    EXPECT_EQ(model.shapes[0].text, "boxed\r");
    EXPECT_EQ(model.shapes[1].type, kWordShapeAutoShape);
    // The svg:title "alt" and the geometry element are not part of the shape's text.
    EXPECT_EQ(model.shapes[1].text, "on a shape\r");
    const WordShape& group = model.shapes[2];
    EXPECT_EQ(group.type, kWordShapeGroup);
    ASSERT_EQ(group.groupItems.size(), 2u);
    ASSERT_EQ(group.groupItems[0].groupItems.size(), 1u);
    EXPECT_EQ(group.groupItems[0].groupItems[0].text, "deep\r");
    EXPECT_EQ(group.groupItems[1].text, "grouped\r");
    // The char-anchored image stays a picture even though it holds an empty paragraph.
    EXPECT_EQ(model.shapes[3].type, kWordShapePicture);
    EXPECT_EQ(model.shapes[4].text, "inner\r");  // a text box in a text box is listed beside it
    // The outer box's text leaves out the inner box, which comes first in the list.
    EXPECT_EQ(model.shapes[5].text, "outer\r");
    // Only the as-char picture frame is inline.
    ASSERT_EQ(model.inlineShapes.size(), 1u);
    EXPECT_EQ(model.inlineShapes[0].type, kInlinePicture);
}

// Four frames: a chart sub-document in the folder "Object 1", a compound-file object stored as
// "Object 2", a link that leaves the package with "../", and a spreadsheet sub-document in the
// folder "Object 3".
TEST(OdtReaderTest, EmbeddedObjectsKeepTheirClass) {
    // The compound file carries a CompObj stream naming the class and a 700-byte workbook stream,
    // so the reader finds both a class name and data to keep.
    const QByteArray oleObject = CompoundFileBuilder()
                                     .Stream(
                                         "\x01"
                                         "CompObj",
                                         DocFileBuilder::CompObj("Excel.Sheet.8"))
                                     .Stream("Workbook", QByteArray(700, 'w'))
                                     .Build();
    // The manifest gives "Object 1/" the chart media type, "Object 3" the spreadsheet media type
    // through OdfFolderEntry, and "Object 2" the OLE object type.
    ZipBuilder zip = OdtPackage(
        "<text:p>" + Frame("as-char", "<draw:object xlink:href='./Object 1'/><draw:image xlink:href='./Rep/O1'/>") +
            Frame("paragraph", "<draw:object-ole xlink:href='./Object 2'/>") +
            Frame("as-char", "<draw:object xlink:href='../elsewhere/book.ods'/>") +
            Frame("paragraph", "<draw:object xlink:href='./Object 3/'/>") + "</text:p>",
        "<manifest:file-entry manifest:full-path='Object 1/' "
        "manifest:media-type='application/vnd.oasis.opendocument.chart'/>" +
            test_support::OdfFolderEntry("Object 3", test_support::kOdsMediaType) +
            "<manifest:file-entry manifest:full-path='Object 2' "
            "manifest:media-type='application/vnd.sun.star.oleobject'/>");
    // The chart folder gets only an empty document-content; the OLE bytes go in at the path the
    // manifest names.
    zip.Add("Object 1/content.xml", "<office:document-content/>").Add("Object 2", oleObject);
    const WordDocumentModel model = Read(zip);

    // The two as-char frames, the chart and the outside link, are the inline shapes.
    ASSERT_EQ(model.inlineShapes.size(), 2u);
    EXPECT_EQ(model.inlineShapes[0].type, kInlineEmbeddedOle);
    // A sub-document without an OLE stream takes its manifest media type as progId and keeps no
    // data.
    EXPECT_EQ(model.inlineShapes[0].ole->progId, "application/vnd.oasis.opendocument.chart");
    EXPECT_TRUE(model.inlineShapes[0].ole->data.isEmpty());
    // The href that points out of the package makes a linked object, not an embedded one.
    EXPECT_EQ(model.inlineShapes[1].type, kInlineLinkedOle);
    EXPECT_TRUE(model.inlineShapes[1].ole->linked);
    ASSERT_EQ(model.shapes.size(), 2u);
    EXPECT_EQ(model.shapes[0].type, kWordShapeEmbeddedOle);
    // For the compound file the class name comes from its CompObj stream.
    EXPECT_EQ(model.shapes[0].ole->progId, "Excel.Sheet.8");
    EXPECT_FALSE(model.shapes[0].ole->data.isEmpty());
    // A spreadsheet sub-document is opened from its folder of the package.
    EXPECT_EQ(model.shapes[1].type, kWordShapeEmbeddedOle);
    // The folder's media type yields a class name of its own rather than the raw media type, and
    // the trailing slash of "./Object 3/" is gone from the folder name.
    EXPECT_EQ(model.shapes[1].ole->progId, "Excel.Sheet.12");
    EXPECT_EQ(model.shapes[1].ole->packageFolder, "Object 3");
    EXPECT_FALSE(model.shapes[1].ole->data.isEmpty());
}

// Each master page in styles.xml becomes one section, in order; in headers and footers slot 0
// holds the default, slot 1 the first page and slot 2 the left page, as the assertions below use
// them.
TEST(OdtReaderTest, MasterPagesGiveTheHeadersAndFooters) {
    // Standard has a header with a text box, a left header switched off with
    // style:display='false', a footer and a first-page footer; Landscape has only a left header.
    const QByteArray styles =
        "<office:document-styles " + kNamespaces +
        "><office:styles/><office:master-styles>"
        "<style:master-page style:name='Standard'><style:header><text:p>Head" +
        TextBox("<text:p>in header</text:p>") +
        "</text:p></style:header>"
        "<style:header-left style:display='false'><text:p>hidden left</text:p></style:header-left>"
        "<style:footer><text:p>Foot</text:p></style:footer><style:footer-first><text:p>First foot</text:p>"
        "</style:footer-first></style:master-page><style:master-page style:name='Landscape'>"
        "<style:header-left><text:p>Left</text:p></style:header-left></style:master-page>"
        "</office:master-styles></office:document-styles>";
    ZipBuilder zip = OdtPackage("<text:p>x</text:p>");
    zip.Add("styles.xml", styles);
    const WordDocumentModel model = Read(zip);

    ASSERT_EQ(model.sections.size(), 2u);
    const WordSection& standard = model.sections[0];
    // The text box in the header does not add "in header" to the header's text.
    EXPECT_EQ(standard.headers[0].text, "Head\r");
    // The left header switched off leaves its slot marked as absent and empty, not holding "hidden
    // left".
    EXPECT_FALSE(standard.headers[2].exists);
    EXPECT_TRUE(standard.headers[2].text.isEmpty());
    EXPECT_EQ(standard.footers[0].text, "Foot\r");
    EXPECT_TRUE(standard.footers[1].exists);
    EXPECT_EQ(standard.footers[1].text, "First foot\r");
    const WordSection& landscape = model.sections[1];
    // Landscape defines no default header, yet its slot 0 exists and is not linked to the previous
    // section, so each master page stands on its own.
    EXPECT_TRUE(landscape.headers[0].exists);
    EXPECT_FALSE(landscape.headers[0].linkToPrevious);
    EXPECT_TRUE(landscape.headers[2].exists);
    EXPECT_EQ(landscape.headers[2].text, "Left\r");
    // Shapes in headers and footers go to headerFooterShapes and never to the body's shapes.
    ASSERT_EQ(model.headerFooterShapes.size(), 1u);
    EXPECT_EQ(model.headerFooterShapes[0].text, "in header\r");
    EXPECT_TRUE(model.shapes.empty());

    // Without styles.xml there is one section with empty headers and footers.
    ASSERT_EQ(Read(OdtPackage("<text:p>x</text:p>")).sections.size(), 1u);
}

// text:display='none' in a style hides text, and a style can inherit it through
// style:parent-style-name, even across content.xml and styles.xml; styles are looked up by family,
// and a nearer display='true' shows text again.
TEST(OdtReaderTest, TextHiddenByItsStyleIsLeftOut) {
    // The inside argument also closes the start tag, so it begins with either '>' or attributes
    // followed by '>'.
    auto style = [](const QByteArray& name, const QByteArray& family, const QByteArray& inside) {
        return "<style:style style:name='" + name + "' style:family='" + family + "'" + inside + "</style:style>";
    };
    const QByteArray hidden = "><style:text-properties text:display='none'/>";
    // Automatic styles of content.xml: Hidden hides text, Child inherits from Secret in
    // styles.xml, the paragraph style P1 inherits from HiddenParagraph, and Shown sets display
    // back to true.
    const QByteArray content =
        "<office:document-content " + kNamespaces + "><office:automatic-styles>" + style("Hidden", "text", hidden) +
        style("Child", "text", " style:parent-style-name='Secret'>") +
        style("P1", "paragraph", " style:parent-style-name='HiddenParagraph'>") +
        style("Shown", "text", "><style:text-properties text:display='true'/>") +
        "</office:automatic-styles><office:body><office:text>"
        "<text:p>a <text:span text:style-name='Hidden'>b<text:s/>c<text:tab/></text:span>d</text:p>"
        "<text:p text:style-name='P1'>gone <text:span text:style-name='Shown'>shown</text:span></text:p>"
        "<text:p>e<text:span text:style-name='Child'>f</text:span></text:p>"
        "<text:p text:style-name='Hidden'>a paragraph style of that name</text:p>"
        "</office:text></office:body></office:document-content>";
    // The header sees the common styles and the automatic styles of styles.xml, not those of
    // content.xml.
    const QByteArray styles =
        "<office:document-styles " + kNamespaces + "><office:styles>" + style("Secret", "text", hidden) +
        style("HiddenParagraph", "paragraph", hidden) + "</office:styles><office:automatic-styles>" +
        style("Hidden", "text", ">") +
        "</office:automatic-styles><office:master-styles>"
        "<style:master-page style:name='Standard'><style:header><text:p>h<text:span text:style-name='Secret'>x"
        "</text:span><text:span text:style-name='Hidden'>y</text:span></text:p></style:header></style:master-page>"
        "</office:master-styles></office:document-styles>";
    // Built by hand because content.xml here is a whole document with its own automatic styles,
    // not a fragment that OdtPackage could wrap.
    ZipBuilder zip;
    zip.Add("mimetype", "application/vnd.oasis.opendocument.text", ZipBuilder::Method::Stored)
        .Add("content.xml", content)
        .Add("styles.xml", styles)
        .Add("META-INF/manifest.xml", Manifest({}));
    const WordDocumentModel model = Read(zip);
    // "b", the extra space and the tab fall with the Hidden span, giving "a d"; P1 hides "gone "
    // but the Shown span survives; Child hides "f"; a paragraph naming the text-family style
    // Hidden is not hidden.
    EXPECT_EQ(model.body, "a d\rshown\re\ra paragraph style of that name\r");
    ASSERT_EQ(model.sections.size(), 1u);
    // Secret hides "x", but the Hidden visible to the header is the plain one of styles.xml, so
    // "y" stays.
    EXPECT_EQ(model.sections[0].headers[0].text, "hy\r");
}

// Even without content.xml, the styles alone give an empty body and one section with the header.
TEST(OdtReaderTest, TemplatesOfOldOfficeSuitesAreRead) {
    // A manifest with a document type and an undeclared prefix, and no content part: a
    // template of styles alone, as the office suite ships them.
    const QByteArray manifest =
        "<?xml version='1.0'?><!DOCTYPE manifest:manifest PUBLIC '-//OpenOffice.org//DTD Manifest 1.0//EN' "
        "'Manifest.dtd'><manifest:manifest><manifest:file-entry manifest:media-type='x' manifest:full-path='/'/>"
        "</manifest:manifest>";
    const QByteArray styles =
        "<office:document-styles " + kNamespaces +
        "><office:master-styles><style:master-page style:name='S'>"
        "<style:header><text:p>Head</text:p></style:header></style:master-page></office:master-styles>"
        "</office:document-styles>";
    // The mimetype names a text template and the package has no content.xml, so body text can come
    // from nowhere.
    ZipBuilder zip;
    zip.Add("mimetype", "application/vnd.oasis.opendocument.text-template", ZipBuilder::Method::Stored)
        .Add("styles.xml", styles)
        .Add("META-INF/manifest.xml", manifest);
    const WordDocumentModel model = Read(zip);
    EXPECT_TRUE(model.body.isEmpty());
    ASSERT_EQ(model.sections.size(), 1u);
    EXPECT_EQ(model.sections[0].headers[0].text, "Head\r");
}

// The counts in meta:document-statistic become the stored counts of the model.
TEST(OdtReaderTest, StoredStatisticsComeFromMeta) {
    ZipBuilder zip = OdtPackage("<text:p>x</text:p>");
    zip.Add("meta.xml", "<office:document-meta " + kNamespaces +
                            "><office:meta><meta:document-statistic "
                            "meta:page-count='5' meta:paragraph-count='103' meta:word-count='1181'/></office:meta>"
                            "</office:document-meta>");
    const WordDocumentModel model = Read(zip);
    EXPECT_EQ(model.storedPages, 5);
    EXPECT_EQ(model.storedParagraphs, 103);
    // meta.xml gives no line count, so storedLines stays without a value rather than zero.
    EXPECT_FALSE(model.storedLines.has_value());
}

// Each case is a file that must throw a DocumentError whose message contains the given phrase.
TEST(OdtReaderTest, BadInputEndsInDocumentError) {
    // The encryption-data entry in the manifest marks content.xml as encrypted; its bytes are
    // arbitrary and are never meant to parse.
    ZipBuilder encrypted;
    encrypted.Add("mimetype", "application/vnd.oasis.opendocument.text")
        .Add("content.xml", "\x01\x02 encrypted bytes")
        .Add("META-INF/manifest.xml",
             Manifest("<manifest:file-entry manifest:full-path='content.xml' manifest:media-type='text/xml'>"
                      "<manifest:encryption-data manifest:checksum-type='SHA1'/></manifest:file-entry>"));
    // Only a mimetype: no content.xml, no styles.xml and no manifest.
    ZipBuilder noContent;
    noContent.Add("mimetype", "application/vnd.oasis.opendocument.text");
    // A content.xml whose body is office:spreadsheet, with no mimetype or manifest, so the body
    // element itself shows the wrong kind of document.
    ZipBuilder spreadsheet;
    spreadsheet.Add("content.xml", "<office:document-content " + kNamespaces +
                                       "><office:body><office:spreadsheet/></office:body></office:document-content>");
    // The paragraph is never closed, so content.xml fails to parse.
    ZipBuilder notXml = OdtPackage("<text:p>");
    // A thousand tables, each inside a cell of the one before; the XML is well formed, so only a
    // nesting limit can reject it.
    const QByteArray deepTables = QByteArray("<table:table><table:table-row><table:table-cell>").repeated(1000) +
                                  QByteArray("</table:table-cell></table:table-row></table:table>").repeated(1000);
    // The same depth made of frames with text boxes, which go down through shapes rather than
    // tables.
    const QByteArray deepFrames = QByteArray("<draw:frame><draw:text-box><text:p>").repeated(1000) +
                                  QByteArray("</text:p></draw:text-box></draw:frame>").repeated(1000);

    const struct {
        const char* name;
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"not a zip", "just text", "damaged"},
        {"encrypted", encrypted.Build(), "The document is encrypted."},
        {"neither content nor styles", noContent.Build(), "content.xml is missing"},
        {"not a text document", spreadsheet.Build(), "not an OpenDocument text"},
        {"content not XML", notXml.Build(), "not valid XML"},
        {"tables a thousand deep", OdtPackage(deepTables).Build(), "nested too deeply"},
        {"frames a thousand deep", OdtPackage(deepFrames).Build(), "nested too deeply"},
    };
    for (const auto& test : cases) {
        // DocumentErrorOf runs the call and returns the message of the DocumentError as a
        // std::string; the test asks only that it contains the phrase.
        EXPECT_NE(DocumentErrorOf([&] { ReadOdtDocument(test.file); }).find(test.reason), std::string::npos)
            << test.name;
    }
}

// Fifty text:s elements of 2000000000 each would ask for 100 billion spaces; the body must stay
// close to the size of the XML instead.
TEST(OdtReaderTest, RepeatedSpacesCannotOutgrowTheFile) {
    const QByteArray spaces = QByteArray("<text:s text:c='2000000000'/>").repeated(50);
    const ZipBuilder zip = OdtPackage("<text:p>a" + spaces + "b</text:p>");
    const WordDocumentModel model = Read(zip);
    // The count is still honoured at least in part: three spaces must follow the "a".
    EXPECT_TRUE(model.body.startsWith("a   "));
    // The bound is sixteen times the size of the content.xml bytes plus four, so the body can only
    // grow in step with the input.
    EXPECT_LE(model.body.size(), Content("<text:p>a" + spaces + "b</text:p>").size() * 16 + 4);
}

namespace {

// The sample folder comes from a build-time macro; EXPECT rather than ASSERT records a missing
// file, and readAll of an unopened file gives empty bytes.
WordDocumentModel ReadSample(const QString& file) {
    QFile sample(QDir(LEXITALLY_FIXTURES_DIR "/samples/real/odt").filePath(file));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << file.toStdString();
    return ReadOdtDocument(sample.readAll());
}

}  // namespace

// The samples store the counts of the application that saved them (meta.xml). Ours agree
// where that application's rules and the word processor's do; the differences are the list
// labels ("1.", "•"), which it counts and the word processor does not, and ideographs, each
// of which the word processor counts as a word.
TEST(OdtReaderTest, RealSamplesCountTheirBody) {
    // Each row gives the counts that ComputeTextStatistics must report for the body of that
    // sample.
    const struct {
        const char* file;
        uint32_t words, characters, charactersWithSpaces;
    } samples[] = {
        {"tika__testODTEmbedded.odt", 7, 33, 39},         // as stored
        {"tika__testODTEmbeddedImageLink.odt", 0, 0, 0},  // as stored: a picture only
        {"tika__testStyles.odt", 16, 64, 72},             // stored 22, 73, 81: six list labels of 9 characters
        {"tika__testNPEOpenDocument.odt", 1160, 6196, 7270},
        {"tika__testODT_svgTitleInStyledSpan.odt", 83, 124, 125},
    };
    for (const auto& sample : samples) {
        // Only the body is counted; notes, headers and shape text play no part in these numbers.
        const TextStatistics statistics = ComputeTextStatistics(ReadSample(sample.file).body);
        EXPECT_EQ(statistics.words, sample.words) << sample.file;
        EXPECT_EQ(statistics.characters, sample.characters) << sample.file;
        EXPECT_EQ(statistics.charactersWithSpaces, sample.charactersWithSpaces) << sample.file;
    }
    // The sample's one picture is a floating shape, and its meta.xml gives one paragraph.
    const WordDocumentModel withPicture = ReadSample("tika__testODTEmbedded.odt");
    ASSERT_EQ(withPicture.shapes.size(), 1u);
    EXPECT_EQ(withPicture.shapes[0].type, kWordShapePicture);
    EXPECT_EQ(withPicture.storedParagraphs, 1);
    // A text box in this sample's footer goes to headerFooterShapes.
    const WordDocumentModel withFooter = ReadSample("tika__testODT_svgTitleInStyledSpan.odt");
    ASSERT_EQ(withFooter.headerFooterShapes.size(), 1u);
    EXPECT_EQ(withFooter.headerFooterShapes[0].type, kWordShapeTextBox);
}
