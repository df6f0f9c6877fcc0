/*
 * Tests reading OpenDocument presentations into a PresentationModel. Read zips a mimetype entry, a
 * content part and a manifest, then hands the bytes to ReadOdpPresentation. Texts flattens shapes
 * to their text, or "-" for a shape without a text frame, so positions stay visible. The cases
 * cover shapes on pages and in notes, and header, footer and date declarations shown as
 * placeholders. They also cover how embedded and linked objects are classed, the error for a
 * package of another type, and a real sample file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/DocumentError.h"
#include "engine/odp/OdpReader.h"
#include "support/DocumentErrorOf.h"
#include "support/OdfPackages.h"

using namespace engine;
using test_support::OdfPackage;

namespace {

QByteArray TextBox(const QByteArray& paragraphs, const QByteArray& attributes = {}) {
    return "<draw:frame " + attributes + "><draw:text-box>" + paragraphs + "</draw:text-box></draw:frame>";
}

QByteArray Page(const QByteArray& content, const QByteArray& attributes = {}) {
    // Every page gets the same name; attributes add style or footer and date references.
    return "<draw:page draw:name='p' " + attributes + ">" + content + "</draw:page>";
}

PresentationModel Read(const QByteArray& presentation, const QByteArray& automaticStyles = {},
                       const QByteArray& manifestEntries = {}) {
    test_support::ZipBuilder zip;
    // The mimetype entry is added first, before the content and manifest.
    zip.Add("mimetype", test_support::kOdpMediaType)
        .Add("content.xml", test_support::OdfContent("presentation", presentation, automaticStyles))
        .Add("META-INF/manifest.xml", test_support::OdfManifest(test_support::kOdpMediaType, manifestEntries));
    return ReadOdpPresentation(zip.Build());
}

QStringList Texts(const std::vector<SlideShape>& shapes) {
    QStringList texts;
    for (const SlideShape& shape : shapes) texts << (shape.hasTextFrame ? shape.text : QStringLiteral("-"));
    return texts;
}

}  // namespace

TEST(OdpReaderTest, PagesGiveTheirShapesAndNotes) {
    // A title frame, a custom shape holding a two-item list, a group of a text box and a
    // rectangle, a table frame and an image frame. It also holds forms and animations, which yield
    // no shape, and notes with a thumbnail and a notes box.
    const QByteArray page =
        Page(TextBox("<text:p>Title</text:p>", "presentation:class='title'") +
             "<draw:custom-shape><text:list><text:list-item><text:p>one</text:p></text:list-item>"
             "<text:list-item><text:p>two</text:p></text:list-item></text:list></draw:custom-shape>"
             "<draw:g>" +
             TextBox("<text:p>in group</text:p>") +
             "<draw:rect/></draw:g>"
             "<draw:frame><table:table><table:table-row><table:table-cell><text:p>cell</text:p></table:table-cell>"
             "</table:table-row></table:table></draw:frame>"
             "<draw:frame><draw:image xlink:href='Pictures/a.png'/></draw:frame>"
             "<office:forms/><presentation:animations><text:p>no text</text:p></presentation:animations>"
             "<presentation:notes><draw:page-thumbnail/>" +
             TextBox("<text:p>Say this</text:p>", "presentation:class='notes'") + "</presentation:notes>");
    // A hidden page is read as pptx reads it.
    const QByteArray hidden = Page(TextBox("<text:p>hidden</text:p>"), "draw:style-name='dp9'");
    // dp9 is a drawing-page style whose visibility is hidden, and only the second page names it.
    const PresentationModel model = Read(page + hidden,
                                         "<style:style style:name='dp9' style:family='drawing-page'>"
                                         "<style:drawing-page-properties presentation:visibility='hidden'/>"
                                         "</style:style>");

    ASSERT_EQ(model.slides.size(), 2u);
    const Slide& slide = model.slides[0];
    // Five shapes, so forms and animations add none and "no text" never appears; list items are
    // joined by \r, and the table frame shows its cell text.
    EXPECT_EQ(Texts(slide.shapes), QStringList({"Title", "one\rtwo", "-", "cell", "-"}));
    EXPECT_EQ(slide.shapes[0].type, kSlideShapeTextBox);
    ASSERT_EQ(slide.shapes[2].type, kSlideShapeGroup);
    EXPECT_EQ(Texts(slide.shapes[2].groupItems), QStringList({"in group", "-"}));
    EXPECT_EQ(slide.shapes[4].type, kSlideShapePicture);
    // The thumbnail comes first and has no text frame.
    EXPECT_EQ(Texts(slide.notesShapes), QStringList({"-", "Say this"}));
    EXPECT_EQ(Texts(model.slides[1].shapes), QStringList({"hidden"}));
}

TEST(OdpReaderTest, FootersAndTypedDatesThatPagesNameAreShownAsPlaceholders) {
    // One header, one footer, a fixed date with its text, and a current-date date with a data
    // style.
    const QByteArray declarations =
        "<presentation:header-decl presentation:name='hdr1'>Notes head</presentation:header-decl>"
        "<presentation:footer-decl presentation:name='ftr1'>Company confidential</presentation:footer-decl>"
        "<presentation:date-time-decl presentation:name='dtd1' presentation:source='fixed'>1 "
        "May</presentation:date-time-decl>"
        "<presentation:date-time-decl presentation:name='dtd2' presentation:source='current-date' "
        "style:data-style-name='D1'>12/13/26</presentation:date-time-decl>";
    const QByteArray uses =
        "presentation:use-footer-name='ftr1' presentation:use-date-time-name='dtd1' "
        "presentation:use-header-name='hdr1'";
    // Four pages: the first uses all three names and has notes; the second pairs the footer with
    // the automatic date. The third uses all three under dp2, which turns the footer off, and the
    // fourth names a footer that is never declared.
    const QByteArray pages = Page("<presentation:notes/>", uses) +
                             Page({}, "presentation:use-footer-name='ftr1' presentation:use-date-time-name='dtd2'") +
                             Page({}, uses + " draw:style-name='dp2'") +
                             Page({}, "presentation:use-footer-name='unknown'");
    const PresentationModel model =
        Read(declarations + pages,
             "<style:style style:name='dp2' style:family='drawing-page'>"
             "<style:drawing-page-properties presentation:display-footer='false'/></style:style>");

    ASSERT_EQ(model.slides.size(), 4u);
    // Footer and fixed date go on the slide in that order, while the header goes only to the
    // notes.
    EXPECT_EQ(Texts(model.slides[0].shapes), QStringList({"Company confidential", "1 May"}));
    EXPECT_EQ(model.slides[0].shapes[0].type, kSlideShapePlaceholder);
    EXPECT_EQ(Texts(model.slides[0].notesShapes), QStringList({"Notes head"}));
    EXPECT_EQ(Texts(model.slides[1].shapes), QStringList({"Company confidential"})) << "an automatic date has no text";
    EXPECT_EQ(Texts(model.slides[2].shapes), QStringList({"1 May"})) << "the page's style hides the footer";
    // An undeclared footer name yields no placeholder.
    EXPECT_TRUE(model.slides[3].shapes.empty());
}

TEST(OdpReaderTest, ObjectsKeepTheirClass) {
    // Object 1 is declared in the manifest as a text document and has a replacement image; Object
    // 2 is declared as a chart; the third frame points outside the package.
    const PresentationModel model =
        Read(Page("<draw:frame><draw:object xlink:href='./Object 1'/><draw:image xlink:href='./Object "
                  "Replacements/Object 1'/>"
                  "</draw:frame><draw:frame><draw:object xlink:href='./Object 2'/></draw:frame>"
                  "<draw:frame><draw:object xlink:href='../book.ods'/></draw:frame>"),
             {},
             test_support::OdfFolderEntry("Object 1", test_support::kOdtMediaType) +
                 test_support::OdfFolderEntry("Object 2", "application/vnd.oasis.opendocument.chart"));
    ASSERT_EQ(model.slides.size(), 1u);
    const std::vector<SlideShape>& shapes = model.slides[0].shapes;
    // The replacement image inside the first frame adds no shape of its own, so there is one shape
    // per frame.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].type, kSlideShapeEmbeddedOle);
    // The folder is the href without its leading "./".
    EXPECT_EQ(shapes[0].ole->progId, "Word.Document.12");
    EXPECT_EQ(shapes[0].ole->packageFolder, "Object 1");
    EXPECT_NE(shapes[1].type, kSlideShapeEmbeddedOle) << "a chart is no object that a counter opens";
    EXPECT_EQ(shapes[2].type, kSlideShapeLinkedOle);
}

TEST(OdpReaderTest, BadInputEndsInDocumentError) {
    // Reading a spreadsheet package as a presentation must fail, and the message must say why.
    EXPECT_NE(test_support::DocumentErrorOf([] {
                  ReadOdpPresentation(OdfPackage(test_support::kOdsMediaType, "spreadsheet", {}).Build());
              }).find("not an OpenDocument presentation"),
              std::string::npos);
}

// Checked by hand against content.xml: 37 pages, each naming one of two footers, and the
// text of every frame and notes page; the first page holds its title and an empty notes box.
TEST(OdpReaderTest, RealSampleGivesEveryPage) {
    QFile sample(QDir(LEXITALLY_FIXTURES_DIR "/samples/real/odp").filePath("tika__testODP_NPE.odp"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const PresentationModel model = ReadOdpPresentation(sample.readAll());

    // Texts are compared exactly and in the reader's shape order, so any reordering of the first
    // page's two shapes fails.
    ASSERT_EQ(model.slides.size(), 37u);
    EXPECT_EQ(
        Texts(model.slides[0].shapes),
        QStringList({"© Copyright 2009 Tme McGraw Hill Companies All Rights Reserved", "Medicine and Health Care"}));
    // Both notes shapes of the first page lack a text frame.
    EXPECT_EQ(Texts(model.slides[0].notesShapes), QStringList({"-", "-"}));
}
