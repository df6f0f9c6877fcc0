/*
 * Tests the editable Word document model. Open builds a minimal package around the given body
 * markup. After each row or field edit, the test checks that the document's kept fields stay in
 * document order. Rows and fields are handed out as references with an alive flag: edits that
 * remove their markup clear it, and later use of a dead reference throws DocumentError. The last
 * test checks the tree-position order test on plain XML.
 */
#include <gtest/gtest.h>

#include "engine/DocumentError.h"
#include "engine/wordedit/EditableDocument.h"
#include "engine/wordedit/FieldFinder.h"
#include "engine/wordedit/TreePositions.h"
#include "support/OpcBuilder.h"

using namespace engine;
using namespace engine::wordedit;
using test_support::OpcBuilder;

namespace {

QByteArray WordRun(const QByteArray& content) { return "<w:r>" + content + "</w:r>"; }
// Pads the field name with spaces in the instruction, which is what lets Named find it by " name
// ", and gives the field one run of result text.
QByteArray Simple(const QByteArray& name, const QByteArray& result = "x") {
    return "<w:fldSimple w:instr=' MERGEFIELD " + name + " '>" + WordRun("<w:t>" + result + "</w:t>") +
           "</w:fldSimple>";
}
// Lays out begin, instruction, separate, result and end runs; passing another field as the result
// nests it, as Outer holds Inner below.
QByteArray Complex(const QByteArray& name, const QByteArray& result) {
    return WordRun("<w:fldChar w:fldCharType='begin'/>") +
           WordRun("<w:instrText> MERGEFIELD " + name + " </w:instrText>") +
           WordRun("<w:fldChar w:fldCharType='separate'/>") + result + WordRun("<w:fldChar w:fldCharType='end'/>");
}
QByteArray Row(const QByteArray& cells) { return "<w:tr>" + cells + "</w:tr>"; }
QByteArray Cell(const QByteArray& content) { return "<w:tc><w:p>" + content + "</w:p></w:tc>"; }

// The main part is related from the package root as officeDocument and given the main document
// content type, so the editor can locate the body.
EditableDocument Open(const QByteArray& body) {
    const QString main = "word/document.xml";
    return EditableDocument(WordPackageEditor(
        OpcBuilder()
            .Relate("", "rId1", "officeDocument", main)
            .AddPart(main,
                     "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>" +
                         body + "</w:body></w:document>",
                     "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
            .Build()));
}

QStringList Codes(const std::vector<WordField>& fields) {
    QStringList codes;
    // simplified strips the padding spaces, so " MERGEFIELD Head " is compared as "MERGEFIELD
    // Head".
    for (const WordField& field : fields) codes << field.Code().simplified();
    return codes;
}

// The fields the document keeps, which must be those a fresh search finds.
QStringList Kept(const EditableDocument& document) {
    std::vector<WordField> kept;
    // Kept fields are numbered from 1 through Count, not from 0.
    for (int i = 1; i <= document.Fields().Count(); ++i) kept.push_back(document.Fields().Item(i)->field);
    EXPECT_EQ(Codes(kept), Codes(FieldFinder::In(document.Package().Body())));
    return Codes(kept);
}

// Matching the name between spaces keeps "A1" from matching a longer name that starts with it;
// null means no kept field has that name.
FieldRef Named(const EditableDocument& document, const QString& name) {
    for (int i = 1; i <= document.Fields().Count(); ++i) {
        if (document.Fields().Item(i)->field.Code().contains(" " + name + " ")) return document.Fields().Item(i);
    }
    return nullptr;
}

TEST(EditableDocumentTest, KeptFieldsFollowEveryChangeInDocumentOrder) {
    // Six fields: one in a paragraph, three in a two-row table, and a complex field whose result
    // holds a simple one.
    auto document = Open("<w:p>" + Simple("Head") + "</w:p><w:tbl>" + Row(Cell(Simple("A1")) + Cell(Simple("A2"))) +
                         Row(Cell(Complex("B1", WordRun("<w:t>b</w:t>")))) + "</w:tbl><w:p>" +
                         Complex("Outer", Simple("Inner")) + "</w:p>");
    EXPECT_EQ(Kept(document), QStringList({"MERGEFIELD Head", "MERGEFIELD A1", "MERGEFIELD A2", "MERGEFIELD B1",
                                           "MERGEFIELD Outer", "MERGEFIELD Inner"}));

    // Rows added after and before, and filled as copies of others.
    const RowRef first = document.RowHolding(Named(document, "A1"));
    const RowRef second = document.RowHolding(Named(document, "B1"));
    // Row order becomes before, first, after, second once both inserts are done, and the copies
    // fill before with A1, A2 and after with B1.
    const RowRef after = document.InsertEmptyRow(first, true);
    document.CopyRow(after, second);
    const RowRef before = document.InsertEmptyRow(first, false);
    document.CopyRow(before, first);
    EXPECT_EQ(Kept(document).mid(1, 7), QStringList({"MERGEFIELD A1", "MERGEFIELD A2", "MERGEFIELD A1", "MERGEFIELD A2",
                                                     "MERGEFIELD B1", "MERGEFIELD B1", "MERGEFIELD Outer"}));
    // A row copied over one that held fields loses them.
    document.CopyRow(after, first);
    EXPECT_EQ(Kept(document).count("MERGEFIELD A1"), 3);
    EXPECT_EQ(document.FieldsInRows(before, first).size(), 4u);

    // Replacing A1 in the first row with text and renaming the only B1 left, the one in the second
    // row.
    document.ReplaceField(document.FieldsInRows(first, first).front(), "text");
    document.SetCode(Named(document, "B1"), " MERGEFIELD Renamed ");
    // Deleting from before through first takes both rows, so the copy in after becomes the only
    // A1, A2 pair.
    document.DeleteRows(before, first);
    EXPECT_FALSE(first->alive);
    EXPECT_THROW(document.CopyRow(first, second), DocumentError);
    // Updating the outer field replaces the result that held the inner one.
    const FieldRef inner = Named(document, "Inner");
    // Inner is listed after the field whose update removes it, and the call must still not throw.
    document.UpdateMergeFields({Named(document, "Outer"), inner});
    EXPECT_FALSE(inner->alive);
    EXPECT_THROW(document.DeleteField(inner), DocumentError);
    // Five fields remain: Head, the A1, A2 copy in after, the renamed field, and Outer without the
    // field its result held.
    EXPECT_EQ(Kept(document), QStringList({"MERGEFIELD Head", "MERGEFIELD A1", "MERGEFIELD A2", "MERGEFIELD Renamed",
                                           "MERGEFIELD Outer"}));
}

TEST(EditableDocumentTest, RemovingAFieldRetiresRowsItHeld) {
    // Damaged markup: a table inside a simple field's result.
    auto document = Open("<w:p><w:fldSimple w:instr=' MERGEFIELD Outer '><w:tbl>" + Row(Cell(Simple("Inner"))) +
                         "</w:tbl></w:fldSimple></w:p>");
    // The table sits inside the field's result, so a row holding Inner must still be found there.
    const RowRef row = document.RowHolding(Named(document, "Inner"));
    ASSERT_TRUE(row);
    // Deleting Outer removes its whole content, the table with its row and Inner included.
    document.DeleteField(Named(document, "Outer"));
    EXPECT_FALSE(row->alive);
    EXPECT_THROW(document.InsertEmptyRow(row, true), DocumentError);
    EXPECT_EQ(Kept(document), QStringList());
}

TEST(EditableDocumentTest, PositionsCompareInDocumentOrder) {
    // An ancestor precedes its descendants, siblings go by position, a subtree precedes the
    // parent's next sibling, and no node precedes itself.
    pugi::xml_document xml;
    xml.load_string("<a><b><c/><d/></b><e/></a>");
    const pugi::xml_node a = xml.child("a"), b = a.child("b"), c = b.child("c"), d = b.child("d"), e = a.child("e");
    EXPECT_TRUE(Precedes(a, c));
    EXPECT_FALSE(Precedes(c, a));
    EXPECT_TRUE(Precedes(c, d));
    EXPECT_TRUE(Precedes(d, e));
    EXPECT_FALSE(Precedes(e, c));
    EXPECT_FALSE(Precedes(d, d));
}

}  // namespace
