/*
 * Checks that ReadPptPresentation turns a binary presentation, opened as a CompoundFile, into a
 * PresentationModel of slides in list order, each with its shapes, notes-page shapes, groups,
 * tables by row and OLE objects. Most files are built with PresentationBuilder: Persist stores a
 * record and returns its id, SlideList entries point at those ids, and SetDocument names the
 * document record, so a slide or notes record must be persisted before the list that refers to it.
 * Damaged, encrypted or unsupported files must throw a DocumentError whose message holds a given
 * phrase, and a few sample files check real data.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/ppt/PptReader.h"
#include "support/CompoundFileBuilder.h"
#include "support/DocumentErrorOf.h"
#include "support/PptBuilder.h"

using engine::CompoundFile;
using engine::DocumentError;
using engine::PresentationModel;
using engine::ReadPptPresentation;
using test_support::PresentationBuilder;
namespace records = test_support::ppt_records;

using test_support::DocumentErrorOf;

namespace {

// Builds the whole compound file and parses it anew on each call.
PresentationModel Read(const PresentationBuilder& builder) {
    return ReadPptPresentation(CompoundFile(builder.Build()));
}

// A presentation of one slide whose document record holds the given extra children.
PresentationBuilder OneSlide(const std::vector<QByteArray>& shapes,
                             const std::vector<QByteArray>& documentExtras = {}) {
    PresentationBuilder builder;
    // The slide is persisted first, because the slide list needs its id.
    const quint32 slide = builder.Persist(records::Slide(shapes));
    // List 0 holds the slides here and list 2 the notes pages elsewhere; this entry gives the
    // slide one text, "Title", for its placeholder.
    std::vector<QByteArray> children{records::SlideList(0, {{slide, 256, {"Title"}}})};
    // Extra document children follow the slide list, as in the header and footer cases.
    children.insert(children.end(), documentExtras.begin(), documentExtras.end());
    builder.SetDocument(builder.Persist(records::Document(children)));
    return builder;
}

}  // namespace

// Slide order follows the slide list, placeholder text comes from the list entry, and notes pages
// join their slide.
TEST(PptReader, SlidesInListOrderWithTheirShapesAndNotes) {
    PresentationBuilder builder;
    // The notes page has one placeholder, which takes "Speaker notes" from its entry in list 2.
    const quint32 notes = builder.Persist(records::Notes({records::PlaceholderShape(0)}));
    const quint32 second = builder.Persist(records::Slide({records::TextShape(202, "Second")}));
    // The 300 given here matches the 300 of the notes list entry, which ties this slide to those
    // notes; the second slide has no such value and so gets no notes shapes.
    const quint32 first = builder.Persist(records::Slide(
        {records::PlaceholderShape(1), records::PlaceholderShape(0), records::TextShape(202, "Box\rtwo\vlines", false),
         records::TextShape(1, QString::fromUtf8("Rectangle – text")), records::PlainShape(75),
         records::PlainShape(20)},
        300));
    builder.SetDocument(builder.Persist(
        records::Document({records::SlideList(0, {{first, 256, {"Title", "Body\rtext"}}, {second, 257, {}}}),
                           records::SlideList(2, {{notes, 300, {"Speaker notes"}}})})));
    const PresentationModel model = Read(builder);

    ASSERT_EQ(model.slides.size(), 2u);
    const auto& shapes = model.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(shapes[0].type, engine::kSlideShapePlaceholder);
    // Placeholder 1 takes the second text of the list entry and placeholder 0 the first, whatever
    // their order on the slide.
    EXPECT_EQ(shapes[0].text, "Body\rtext");
    EXPECT_EQ(shapes[1].text, "Title");
    EXPECT_EQ(shapes[2].type, engine::kSlideShapeTextBox);
    // The paragraph mark and line break in the text are kept as they are.
    EXPECT_EQ(shapes[2].text, "Box\rtwo\vlines");
    EXPECT_EQ(shapes[3].type, engine::kSlideShapeAutoShape);
    EXPECT_TRUE(shapes[3].hasTextFrame);
    EXPECT_EQ(shapes[3].text, QString::fromUtf8("Rectangle – text"));
    EXPECT_EQ(shapes[4].type, engine::kSlideShapePicture);
    EXPECT_FALSE(shapes[5].hasTextFrame);
    ASSERT_EQ(model.slides[0].notesShapes.size(), 1u);
    EXPECT_EQ(model.slides[0].notesShapes[0].text, "Speaker notes");
    // The second slide was persisted before the first, yet comes second, since order follows the
    // slide list.
    EXPECT_EQ(model.slides[1].shapes[0].text, "Second");
    EXPECT_TRUE(model.slides[1].notesShapes.empty());
}

// The '*' at a field's position is replaced by the number of the slide showing it.
TEST(PptReader, SlideNumberFieldsShowTheNumberOfTheirSlide) {
    // An atom whose first byte is the position of the field in the shape's text, followed by three
    // zero bytes.
    const auto fieldAt = [](char position) {
        return records::Atom(0x0FD8, QByteArray(1, position) + QByteArray(3, '\0'));
    };
    PresentationBuilder builder;
    const quint32 notes = builder.Persist(records::Notes({records::TextShape(202, "*", true, {fieldAt(0)})}));
    // "Page " is five characters long, so position 5 is the '*' that becomes "1".
    const quint32 first = builder.Persist(records::Slide({records::TextShape(202, "Page * of 2", true, {fieldAt(5)})}));
    const quint32 second =
        builder.Persist(records::Slide({records::TextShape(202, "Page *", false, {fieldAt(5)})}, 300));
    builder.SetDocument(builder.Persist(records::Document(
        {records::SlideList(0, {{first, 256, {}}, {second, 257, {}}}), records::SlideList(2, {{notes, 300, {}}})})));
    const PresentationModel model = Read(builder);

    ASSERT_EQ(model.slides.size(), 2u);
    EXPECT_EQ(model.slides[0].shapes.at(0).text, "Page 1 of 2");
    EXPECT_EQ(model.slides[1].shapes.at(0).text, "Page 2");
    EXPECT_EQ(model.slides[1].notesShapes.at(0).text, "2");  // a notes page shows its slide's number
}

// Header and footer settings, from the slide or else from the document, add their shown texts to
// the slide's shapes, and a footer placeholder puts the footer into its field.
TEST(PptReader, HeaderAndFooterSettingsShowTheirTextOnTheSlide) {
    constexpr quint16 kDate = 0x01, kUserDate = 0x04, kFooter = 0x20;
    // Presentation-wide settings with only the footer flag set, giving "Shared footer" as text 2.
    const QByteArray presentationWide = records::HeadersFooters(3, kFooter, {{2, "Shared footer"}});
    // A footer field at position 0, which replaces the leading '*' of the placeholder's text.
    const QByteArray footerField = records::Atom(0x0FFA, QByteArray(4, '\0'));
    const struct {
        const char* name;
        std::vector<QByteArray> slideExtras, shapes, documentExtras;
        // In the last case the user-date flag alone, without the date flag, shows no date, and
        // without the footer flag the footer stays hidden.
        QStringList texts;  // of the slide's shapes, in order
    } cases[] = {
        {"the presentation's footer",
         {},
         {records::TextShape(202, "Body")},
         {presentationWide},
         {"Body", "Shared footer"}},
        {"the slide's own settings win",
         {records::HeadersFooters(0, kFooter | kDate | kUserDate, {{0, "1 May"}, {2, "Own footer"}})},
         {},
         {presentationWide},
         {"1 May", "Own footer"}},
        {"a footer placeholder of the slide shows the footer in its field",
         {},
         {records::FooterPlaceholder("* - draft", {footerField})},
         {presentationWide},
         {"Shared footer - draft"}},
        {"texts not shown",
         {records::HeadersFooters(0, kUserDate, {{0, "1 May"}, {2, "Hidden footer"}})},
         {records::TextShape(202, "Body")},
         {},
         {"Body"}},
    };
    for (const auto& c : cases) {
        PresentationBuilder builder;
        // Slide extras such as the slide's own settings go inside the slide record itself.
        const quint32 slide = builder.Persist(records::Slide(c.shapes, 0, c.slideExtras));
        std::vector<QByteArray> children{records::SlideList(0, {{slide, 256, {}}})};
        children.insert(children.end(), c.documentExtras.begin(), c.documentExtras.end());
        builder.SetDocument(builder.Persist(records::Document(children)));
        const PresentationModel model = Read(builder);
        QStringList texts;
        // The shapes added for header and footer texts are collected here in order with the
        // slide's own shapes.
        for (const auto& shape : model.slides.at(0).shapes) texts << shape.text;
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

// On a notes page the slide image placeholder has no text frame, while the text placeholder keeps
// one and takes "Notes".
TEST(PptReader, OnlyTextPlaceholdersHaveATextFrame) {
    PresentationBuilder builder;
    const quint32 notes =
        builder.Persist(records::Notes({records::SlideImagePlaceholder(), records::PlaceholderShape(0)}));
    const quint32 slide = builder.Persist(records::Slide({}, 300));
    builder.SetDocument(builder.Persist(records::Document(
        {records::SlideList(0, {{slide, 256, {}}}), records::SlideList(2, {{notes, 300, {"Notes"}}})})));
    const PresentationModel model = Read(builder);
    const auto& notesShapes = model.slides.at(0).notesShapes;

    ASSERT_EQ(notesShapes.size(), 2u);
    EXPECT_EQ(notesShapes[0].type, engine::kSlideShapePlaceholder);
    EXPECT_FALSE(notesShapes[0].hasTextFrame);
    EXPECT_TRUE(notesShapes[1].hasTextFrame);
}

TEST(PptReader, GroupsKeepTheirItemsAndTablesTheirCellsByRow) {
    // Cells are grouped into rows by their first coordinate and ordered by the second, so B1
    // listed first still ends up after A1.
    const QByteArray table = records::Group(
        {records::CellShape(1, "B1", 100, 200), records::CellShape(1, "A1", 100, 0), records::CellShape(20, "", 100, 0),
         records::CellShape(1, "A2", 300, 0), records::CellShape(1, "B2", 300, 200)},
        true);
    // A group holding a text shape and another group, to check that nesting is kept.
    const QByteArray group =
        records::Group({records::TextShape(202, "outer"), records::Group({records::TextShape(202, "inner")})});
    const PresentationModel model = Read(OneSlide({group, table}));
    const auto& shapes = model.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].type, engine::kSlideShapeGroup);
    ASSERT_EQ(shapes[0].groupItems.size(), 2u);
    EXPECT_EQ(shapes[0].groupItems[1].type, engine::kSlideShapeGroup);
    EXPECT_EQ(shapes[0].groupItems[1].groupItems[0].text, "inner");

    EXPECT_EQ(shapes[1].type, engine::kSlideShapeTable);
    ASSERT_EQ(shapes[1].tableRows.size(), 2u);
    ASSERT_EQ(shapes[1].tableRows[0].size(), 2u);  // the border line is no cell
    EXPECT_EQ(shapes[1].tableRows[0][0].text, "A1");
    EXPECT_EQ(shapes[1].tableRows[0][1].text, "B1");
    EXPECT_EQ(shapes[1].tableRows[1][1].text, "B2");
}

// Each OleShape refers by number to an entry of the object list, which gives its class, its
// storage record and whether it is linked.
TEST(PptReader, OleObjectsTakeTheirClassAndStorageFromTheObjectList) {
    PresentationBuilder builder;
    const QByteArray workbook = test_support::CompoundFileBuilder().Stream("Workbook", "cells").Build();
    const QByteArray package = test_support::CompoundFileBuilder().Stream("Package", "PK docx").Build();
    // One storage record is built with the flag set and one without; both must come out as
    // readable data below.
    const quint32 packed = builder.Persist(records::OleStorage(workbook, true));
    const quint32 plain = builder.Persist(records::OleStorage(package, false));
    const quint32 slide =
        builder.Persist(records::Slide({records::OleShape(1), records::OleShape(2), records::OleShape(3)}));
    builder.SetDocument(
        builder.Persist(records::Document({records::SlideList(0, {{slide, 256, {}}}),
                                           records::ExObjList({records::OleObject(1, packed, "Excel.Sheet.8", false),
                                                               records::OleObject(2, plain, "Word.Document.12", false),
                                                               records::OleObject(3, 0, "Excel.Sheet.8", true)})})));
    const PresentationModel model = Read(builder);
    const auto& shapes = model.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].type, engine::kSlideShapeEmbeddedOle);
    EXPECT_EQ(shapes[0].ole->progId, "Excel.Sheet.8");
    // The data of the first object is a compound file again, whose Workbook stream reads back as
    // "cells".
    EXPECT_EQ(CompoundFile(shapes[0].ole->data).ReadStream("Workbook"), "cells");
    EXPECT_EQ(shapes[1].ole->progId, "Word.Document.12");
    // Here the data is the bytes of the Package stream rather than the compound file around it.
    EXPECT_EQ(shapes[1].ole->data, "PK docx");
    EXPECT_EQ(shapes[2].type, engine::kSlideShapeLinkedOle);
    EXPECT_TRUE(shapes[2].ole->linked);
    EXPECT_TRUE(shapes[2].ole->data.isEmpty());
}

// Update stores a newer version of the slide under the same id, and the reader must take the newer
// one.
TEST(PptReader, LaterEditsReplaceEarlierVersions) {
    PresentationBuilder builder;
    const quint32 slide = builder.Persist(records::Slide({records::TextShape(202, "old")}));
    builder.SetDocument(builder.Persist(records::Document({records::SlideList(0, {{slide, 256, {}}})})));
    // The document record written before the update still points to the slide id, so only the edit
    // decides which text is read.
    builder.Update(slide, records::Slide({records::TextShape(202, "new")}));
    EXPECT_EQ(Read(builder).slides[0].shapes[0].text, "new");
}

TEST(PptReader, UnsupportedAndDamagedPresentationsEndInAClearError) {
    // Seventy levels of groups around one text shape, deep enough to reach the reader's nesting
    // limit.
    std::vector<QByteArray> deep{records::TextShape(202, "deep")};
    for (int i = 0; i < 70; ++i) deep = {records::Group(deep)};
    const struct {
        const char* name;
        // Each file is built only when its case runs.
        std::function<QByteArray()> file;
        const char* reason;
    } cases[] = {
        {"encrypted user", [] { return OneSlide({}).CurrentUserToken(0xF3D1C4DF).Build(); },
         "The presentation is encrypted."},
        {"encrypted edit", [] { return OneSlide({}).EncryptedEdit().Build(); }, "The presentation is encrypted."},
        {"PowerPoint 95", [] { return OneSlide({}).FileVersion(0x03F3).Build(); }, "PowerPoint 95"},
        {"no current user",
         [] {
             // The document stream alone, without the "Current User" stream the reader starts
             // from.
             return test_support::CompoundFileBuilder()
                 .Stream("PowerPoint Document", OneSlide({}).DocumentStream())
                 .Build();
         },
         "\"Current User\" is missing"},
        {"edit past the end",
         [] {
             // The document stream is cut to 20 bytes, so the place the last edit points to lies
             // past its end.
             const PresentationBuilder builder = OneSlide({});
             return test_support::CompoundFileBuilder()
                 .Stream("Current User", builder.CurrentUserStream())
                 .Stream("PowerPoint Document", builder.DocumentStream().left(20))
                 .Build();
         },
         "outside its stream"},
        {"slide not stored",
         [] {
             PresentationBuilder builder;
             // The slide list names id 99, which was never persisted.
             builder.SetDocument(builder.Persist(records::Document({records::SlideList(0, {{99, 256, {}}})})));
             return builder.Build();
         },
         "is missing"},
        {"groups nested too deeply", [&] { return OneSlide(deep).Build(); }, "nested too deeply"},
    };
    for (const auto& c : cases)
        EXPECT_NE(DocumentErrorOf([&] { ReadPptPresentation(CompoundFile(c.file())); }).find(c.reason),
                  std::string::npos)
            << c.name;
}

TEST(PptReader, RealPresentationsKeepTheirSlidesTablesAndObjects) {
    const QString folder = QStringLiteral(LEXITALLY_FIXTURES_DIR "/samples/real/ppt/");
    // CompoundFile::FromFile reads the sample straight from the fixtures folder.
    const PresentationModel french = ReadPptPresentation(CompoundFile::FromFile(folder + "poi__41246-2.ppt"));
    ASSERT_EQ(french.slides.size(), 16u);
    EXPECT_EQ(french.slides[1].shapes[0].text, QString::fromUtf8("Évolution des politiques et programmes"));
    const auto& picture = french.slides[0].shapes[3];
    EXPECT_EQ(picture.type, engine::kSlideShapeEmbeddedOle);
    EXPECT_EQ(picture.ole->progId, "MSPhotoEd.3");
    // The embedded object's data must itself open as a compound file.
    EXPECT_NO_THROW(CompoundFile(picture.ole->data));

    const PresentationModel tables = ReadPptPresentation(CompoundFile::FromFile(folder + "poi__54111.ppt"));
    const auto& table = tables.slides[0].shapes[2];
    EXPECT_EQ(table.type, engine::kSlideShapeTable);
    ASSERT_EQ(table.tableRows.size(), 6u);
    // Row 5 and column 3 count from zero, the last of six rows and the fourth cell, whose text
    // names them from one.
    EXPECT_EQ(table.tableRows[5][3].text, "Row 5, Cell 4");

    // These samples only have to be read without error and give at least one slide.
    for (const char* name : {"poi__bug62591.ppt", "poi__numbers.ppt", "poi__numbers3.ppt"})
        EXPECT_FALSE(ReadPptPresentation(CompoundFile::FromFile(folder + name)).slides.empty()) << name;
}
