/*
 * Tests the Word editing layer: reading merge-field names and field types from field codes,
 * listing and editing simple and complex fields with FieldCollection, copying and deleting table
 * rows, and saving a WordPackageEditor as a template or a document. Packages are built in memory
 * with OpcBuilder or, where the zip entries themselves matter, with ZipBuilder. Body markup is
 * assembled from small helpers for runs, field marks, instruction text and paragraphs. Results are
 * checked on the edited XML nodes, or by saving to a temporary folder and reading the body back
 * with ReadDocxDocument, where each paragraph ends in a carriage return. Errors are read as text
 * through DocumentErrorOf and searched for a reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "engine/DocumentError.h"
#include "engine/docx/DocxReader.h"
#include "engine/wordedit/FieldCode.h"
#include "engine/wordedit/FieldCollection.h"
#include "engine/wordedit/TableRows.h"
#include "engine/wordedit/WordPackageEditor.h"
#include "support/DocumentErrorOf.h"
#include "support/OpcBuilder.h"
#include "support/ZipBuilder.h"

using namespace engine;
using namespace engine::wordedit;
using test_support::DocumentErrorOf;
using test_support::OpcBuilder;
using test_support::ZipBuilder;

namespace {

const QString kDocument = "word/document.xml";
const QString kDocumentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const QString kTemplateType = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
// The styles part of every built package. A round-trip save must give it back byte for byte, since
// no test edits it.
const QByteArray kStyles =
    "<?xml version='1.0'?>\n<w:styles xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
    "<w:style w:styleId='Normal'/>  </w:styles>";

// Binds the main namespace to the prefix w. The "other prefix" case shows that the editor refuses
// the same namespace under a different prefix.
QByteArray DocumentXml(const QByteArray& body) {
    return "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n"
           "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>" +
           body + "</w:body></w:document>";
}

// The main document is related from the package root as rId1 and styles are related from it, so a
// package opened with the default content type is a template.
QByteArray Package(const QByteArray& body, const QString& mainType = kTemplateType) {
    return OpcBuilder()
        .Relate("", "rId1", "officeDocument", kDocument)
        .AddPart(kDocument, DocumentXml(body), mainType)
        .Relate(kDocument, "rId1", "styles", "styles.xml")
        .AddPart("word/styles.xml", kStyles)
        .Build();
}

QByteArray WordRun(const QByteArray& content, const QByteArray& properties = {}) {
    // Writes w:rPr only when properties are given, so that runs without formatting carry no empty
    // property element.
    return "<w:r>" + (properties.isEmpty() ? QByteArray() : "<w:rPr>" + properties + "</w:rPr>") + content + "</w:r>";
}
QByteArray Text(const QByteArray& text) { return "<w:t xml:space='preserve'>" + text + "</w:t>"; }
// Takes the type attribute of a field mark, which the tests set to begin, separate or end.
QByteArray Mark(const QByteArray& type) { return "<w:fldChar w:fldCharType='" + type + "'/>"; }
QByteArray Code(const QByteArray& code) { return "<w:instrText xml:space='preserve'>" + code + "</w:instrText>"; }
QByteArray Paragraph(const QByteArray& content) { return "<w:p>" + content + "</w:p>"; }

// A w:fldSimple whose code sits in its instr attribute and whose single result run shows the name
// between two marks, formatted with resultProperties.
QByteArray SimpleField(const QByteArray& name, const QByteArray& resultProperties = {}) {
    return "<w:fldSimple w:instr=' MERGEFIELD " + name + " \\* MERGEFORMAT '>" +
           WordRun(Text("\xC2\xAB" + name + "\xC2\xBB"), resultProperties) + "</w:fldSimple>";
}

// A complex merge field whose code is split over three runs, with or without a shown result.
QByteArray ComplexField(const QByteArray& name, bool withResult, const QByteArray& resultProperties = {},
                        const QByteArray& codeProperties = {}) {
    // The code is split as " MERGE", "FIELD name" and the switch, so a reader must join the
    // instrText of several runs to see " MERGEFIELD name \* MERGEFORMAT ". codeProperties format
    // the begin mark and the code runs only.
    QByteArray field = WordRun(Mark("begin"), codeProperties) + WordRun(Code(" MERGE"), codeProperties) +
                       WordRun(Code("FIELD " + name), codeProperties) +
                       WordRun(Code(" \\* MERGEFORMAT "), codeProperties);
    // Without a result the separate mark is left out as well, and the field goes straight from its
    // code to its end mark.
    if (withResult) field += WordRun(Mark("separate")) + WordRun(Text("old"), resultProperties);
    return field + WordRun(Mark("end"));
}

// Writes the package to a temporary folder and reads its text with the counting reader.
class Saved {
public:
    explicit Saved(const WordPackageEditor& editor,
                   WordPackageEditor::SaveFormat format = WordPackageEditor::SaveFormat::AsOpened)
        : m_path(m_folder.filePath("saved.dotx")) {
        editor.Save(m_path, format);
    }
    QByteArray Bytes() const {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Parses the saved bytes again, so each check covers both the edit and the writing of the
    // package.
    QString Body() const { return ReadDocxDocument(Bytes()).body; }
    QString Path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

// Saves in the opened format. The temporary folder goes away with the Saved object at the end of
// the expression.
QString BodyText(const WordPackageEditor& editor) { return Saved(editor).Body(); }

// The run that holds a w:t with this text.
pugi::xml_node RunWithText(pugi::xml_node scope, const char* text) {
    // find_node searches depth-first and returns the first matching run, or a null node if there
    // is none. A run without w:t reads as empty text, which matches no test string.
    return scope.find_node([text](pugi::xml_node node) {
        return std::strcmp(node.name(), "w:r") == 0 && std::strcmp(node.child("w:t").child_value(), text) == 0;
    });
}

// A template written entry by entry, whose styles part is stored as asked.
QByteArray HandMadePackage(const QByteArray& styles, ZipBuilder::Method method,
                           const test_support::ZipEntryFaults& faults = {}) {
    // Only the main document has a relationship and a content type override. The styles entry is
    // still written, using the given compression method and entry faults.
    return ZipBuilder()
        .Add("[Content_Types].xml",
             "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
             "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
             "<Override PartName='/word/document.xml' ContentType='" +
                 kTemplateType.toUtf8() + "'/></Types>")
        .Add("_rels/.rels",
             "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
             "<Relationship Id='rId1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
             "officeDocument' Target='word/document.xml'/></Relationships>")
        .Add(kDocument, DocumentXml(Paragraph(WordRun(Text("text")))))
        .Add("word/styles.xml", styles, method, faults)
        .Build();
}

}  // namespace

TEST(FieldCodeTest, MergeFieldNameIsTheWordAfterTheKeyword) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {" MERGEFIELD Filename \\* MERGEFORMAT ", "Filename"},
        {" MERGEFIELD Filename ", "Filename"},
        {"MERGEFIELD   WordRate  ", "WordRate"},
        {" MERGEFIELD Filename", ""},                // no blank after the name
        {" MERGEFIELD \"Given Name\" ", "\"Given"},  // quotes are kept
        {" mergefield Name ", ""},                   // the keyword is case-sensitive
        {" PAGE ", ""},
    };
    // The name is the word after the keyword up to the next blank. A name that ends the code, or a
    // keyword written in lower case, gives an empty name.
    for (const auto& c : cases) EXPECT_EQ(MergeFieldName(c.code), c.name) << c.code;
    EXPECT_EQ(FieldTypeOfCode(" MERGEFIELD Name "), kFieldMergeField);
    // Unlike MergeFieldName, type lookup accepts the keyword in lower case.
    EXPECT_EQ(FieldTypeOfCode(" page \\* Arabic "), kFieldPage);
    // A formula code needs no blank after its '=' sign.
    EXPECT_EQ(FieldTypeOfCode("=2*3"), kFieldFormula);
    EXPECT_EQ(FieldTypeOfCode(" NOSUCHFIELD "), kFieldEmpty);
}

TEST(WordFieldsTest, SimpleAndComplexFieldsAreFoundInDocumentOrder) {
    // An IF field whose code holds a complete complex field between its quotes.
    const QByteArray nested = WordRun(Mark("begin")) + WordRun(Code(" IF 1 = 1 \"")) + ComplexField("Inner", true) +
                              WordRun(Code("\" ")) + WordRun(Mark("separate")) + WordRun(Text("x")) +
                              WordRun(Mark("end"));
    // The last paragraph opens a field with no separate or end mark, and the PAGE field is an
    // empty fldSimple.
    WordPackageEditor editor(Package(Paragraph(SimpleField("GivenName") + ComplexField("WordRate", true)) +
                                     Paragraph(ComplexField("Filename", false) + "<w:fldSimple w:instr=' PAGE '/>") +
                                     Paragraph(nested) +
                                     Paragraph(WordRun(Mark("begin")) + WordRun(Code(" MERGEFIELD Open ")))));
    FieldCollection fields(editor.Body());
    // Fields are listed in order of their start, so the IF comes before the Inner field that it
    // holds.
    ASSERT_EQ(fields.Count(), 6);  // the field left open is none
    const struct {
        int type;
        const char* code;
    } expected[] = {
        {kFieldMergeField, " MERGEFIELD GivenName \\* MERGEFORMAT "},
        {kFieldMergeField, " MERGEFIELD WordRate \\* MERGEFORMAT "},
        {kFieldMergeField, " MERGEFIELD Filename \\* MERGEFORMAT "},
        {kFieldPage, " PAGE "},
        {kFieldIf, " IF 1 = 1 \"\" "},  // the inner field is an item of its own
        {kFieldMergeField, " MERGEFIELD Inner \\* MERGEFORMAT "},
    };
    // Item is one-based; index 0 and Count() + 1 throw std::out_of_range, as the next checks show.
    for (int i = 1; i <= fields.Count(); ++i) {
        EXPECT_EQ(fields.Item(i).Type(), expected[i - 1].type) << i;
        EXPECT_EQ(fields.Item(i).Code(), expected[i - 1].code) << i;
    }
    EXPECT_THROW(fields.Item(0), std::out_of_range);
    EXPECT_THROW(fields.Item(7), std::out_of_range);
}

TEST(WordFieldsTest, SettingTheCodeRenamesTheField) {
    WordPackageEditor editor(Package(Paragraph(SimpleField("A") + ComplexField("B", true))));
    FieldCollection fields(editor.Body());
    for (int i = 1; i <= 2; ++i) fields.SetCode(i, " MERGEFIELD Renamed \\* MERGEFORMAT ");

    ASSERT_EQ(fields.Count(), 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(MergeFieldName(fields.Item(i).Code()), "Renamed");
    // The code runs emptied by the change are gone; the shown results stay.
    EXPECT_EQ(editor.Body().select_nodes(".//w:instrText").size(), 1u);
    // SetCode changes only the code: the simple field still shows its old marked name, and the
    // complex field still shows "old".
    EXPECT_EQ(BodyText(editor), u"\u00ABA\u00BBold\r"_qs);
}

TEST(WordFieldsTest, ReplacingAFieldKeepsTheFormatOfItsResult) {
    const struct {
        const char* name;
        QByteArray field;
        const char* format;  // the property the text keeps
    } cases[] = {
        {"simple field, bold result", SimpleField("Name", "<w:b/>"), "w:b"},
        {"complex field, italic result", ComplexField("Name", true, "<w:i/>", "<w:b/>"), "w:i"},
        {"complex field without result", ComplexField("Name", false, {}, "<w:b/>"), "w:b"},
    };
    for (const auto& c : cases) {
        WordPackageEditor editor(Package(Paragraph(WordRun(Text("Dear ")) + c.field + WordRun(Text(",")))));
        FieldCollection fields(editor.Body());
        // The replacement text contains a tab, which must come back as a tab in the body text.
        fields.ReplaceByText(1, "Ada\tLovelace");

        // Replacing removes the field entirely, so the collection holds no fields afterwards.
        EXPECT_EQ(fields.Count(), 0) << c.name;
        const pugi::xml_node run = RunWithText(editor.Body(), "Ada");
        ASSERT_TRUE(run) << c.name;
        // The text takes the formatting of the shown result when there is one, otherwise that of
        // the code runs. In the second case the code is bold and the result italic, so the text
        // must be italic.
        EXPECT_TRUE(run.child("w:rPr").child(c.format)) << c.name;
        EXPECT_EQ(BodyText(editor), "Dear Ada\tLovelace,\r") << c.name;
    }
}

TEST(WordFieldsTest, UpdateGivesEveryMergeFieldItsNameAsResult) {
    WordPackageEditor editor(
        Package(Paragraph(SimpleField("GivenName", "<w:b/>") + WordRun(Text(" "))) +
                Paragraph(ComplexField("WordRate", true, "<w:i/>") + WordRun(Text(" ")) +
                          ComplexField("Filename", false) + "<w:fldSimple w:instr=' PAGE '/>") +
                // a result holding a field of its own, which the update replaces
                Paragraph(WordRun(Mark("begin")) + WordRun(Code(" MERGEFIELD Outer ")) + WordRun(Mark("separate")) +
                          SimpleField("Inner") + WordRun(Mark("end")))));
    FieldCollection fields(editor.Body());
    // Six fields: GivenName, WordRate, Filename, PAGE, Outer and the Inner field inside Outer's
    // result.
    ASSERT_EQ(fields.Count(), 6);
    fields.UpdateFields();

    // Outer's result, which held Inner, was replaced, so Inner is gone and Filename is still
    // third.
    EXPECT_EQ(fields.Count(), 5);
    EXPECT_EQ(fields.Item(3).Code(), " MERGEFIELD Filename \\* MERGEFORMAT ");
    // The empty PAGE field shows nothing, and the result-less Filename field now shows its marked
    // name.
    EXPECT_EQ(BodyText(editor),
              u"\u00ABGivenName\u00BB \r\u00ABWordRate\u00BB \u00ABFilename\u00BB\r\u00ABOuter\u00BB\r"_qs);
    EXPECT_TRUE(RunWithText(editor.Body(), "\xC2\xABWordRate\xC2\xBB").child("w:rPr").child("w:i"));
}

TEST(WordFieldsTest, DeletingFieldsFromTheLastKeepsTheOthers) {
    WordPackageEditor editor(Package(Paragraph(SimpleField("A") + WordRun(Text("-")) + ComplexField("B", true) +
                                               WordRun(Text("-")) + ComplexField("A", false))));
    FieldCollection fields(editor.Body());
    // Deleting renumbers the fields after the deleted one, so the loop walks down from the last.
    // With A, B, A, it deletes item 3, keeps B at 2, then deletes item 1.
    for (int i = fields.Count(); i >= 1; --i) {
        if (MergeFieldName(fields.Item(i).Code()) == "A") fields.Delete(i);
    }
    ASSERT_EQ(fields.Count(), 1);
    EXPECT_EQ(MergeFieldName(fields.Item(1).Code()), "B");
    EXPECT_EQ(BodyText(editor), "-old-\r");
}

TEST(WordTableRowsTest, ARowIsCopiedForEachValueAndTheLastOneDeleted) {
    const QByteArray cell = "<w:tc>" + Paragraph(WordRun(Text("File"))) + "</w:tc>";
    const QByteArray perFile = "<w:tr><w:tc>" + Paragraph(SimpleField("Filename")) + "</w:tc><w:tc>" +
                               Paragraph(ComplexField("Words", true)) + "</w:tc></w:tr>";
    // A header row of two "File" cells, a row holding the two fields, and a paragraph after the
    // table.
    WordPackageEditor editor(Package("<w:tbl><w:tr>" + cell + cell + "</w:tr>" + perFile + "</w:tbl>" + Paragraph({})));

    for (const char* file : {"a.docx", "b.docx"}) {
        FieldCollection fields(editor.Body());
        // The first field in the body is always in the last copy, since earlier rows were filled
        // and have no fields left.
        const pugi::xml_node row = RowOf(fields.Item(1).Start());
        ASSERT_TRUE(row);
        // The copy goes below and keeps the fields, so it serves as the template for the next
        // file. The original row is then filled.
        InsertRowCopyAfter(row);
        FieldCollection rowFields(row);
        ASSERT_EQ(rowFields.Count(), 2);
        // Field 2 is replaced first, so item 1 still names the Filename field when it is replaced.
        rowFields.ReplaceByText(2, "12");
        rowFields.ReplaceByText(1, file);
    }
    FieldCollection left(editor.Body());
    ASSERT_EQ(left.Count(), 2);  // the copy made for a file that never came
    // Deleting the row removes its two fields with it.
    DeleteRow(RowOf(left.Item(1).Start()));

    EXPECT_EQ(FieldCollection(editor.Body()).Count(), 0);
    // Each cell paragraph and the paragraph after the table end in a carriage return.
    EXPECT_EQ(BodyText(editor), "File\rFile\ra.docx\r12\rb.docx\r12\r\r");
    // RowOf gives a null node for a paragraph outside any table.
    EXPECT_FALSE(RowOf(editor.Body().child("w:p")));
}

TEST(WordPackageSaveTest, TemplateAndDocumentRoundTrip) {
    const struct {
        const char* name;
        QString openedAs;
        WordPackageEditor::SaveFormat format;
        QString savedAs;
    } cases[] = {
        {"template as opened", kTemplateType, WordPackageEditor::SaveFormat::AsOpened, kTemplateType},
        {"template as document", kTemplateType, WordPackageEditor::SaveFormat::Document, kDocumentType},
        {"document as opened", kDocumentType, WordPackageEditor::SaveFormat::AsOpened, kDocumentType},
        {"document as template", kDocumentType, WordPackageEditor::SaveFormat::Template, kTemplateType},
    };
    for (const auto& c : cases) {
        const QByteArray original =
            Package(Paragraph(WordRun(Text("Report for ")) + SimpleField("GivenName")), c.openedAs);
        WordPackageEditor editor(original);
        // IsTemplate follows the content type of the main part at opening.
        EXPECT_EQ(editor.IsTemplate(), c.openedAs == kTemplateType) << c.name;
        FieldCollection(editor.Body()).ReplaceByText(1, "Ada");
        const Saved saved(editor, c.format);

        const OpcPackage package{ZipArchive(saved.Bytes())};
        // The saved content type of the main part follows the chosen format, or stays as opened
        // with AsOpened.
        EXPECT_EQ(package.ContentType(kDocument), c.savedAs) << c.name;
        EXPECT_EQ(saved.Body(), "Report for Ada\r") << c.name;
        // Reopening the saved file must give the kind that was written.
        EXPECT_EQ(WordPackageEditor::FromFile(saved.Path()).IsTemplate(), c.savedAs == kTemplateType) << c.name;
        // Every part but the edited ones comes back byte for byte, in the same order.
        const ZipArchive before(original);
        ASSERT_EQ(package.Zip().Names(), before.Names()) << c.name;
        for (const QString& name : before.Names()) {
            // Only the main document, and the content types when the kind changed, may differ.
            if (name == kDocument || (name == "[Content_Types].xml" && c.openedAs != c.savedAs)) continue;
            EXPECT_EQ(package.Zip().Read(name), before.Read(name)) << c.name << " " << name.toStdString();
        }
    }
}

TEST(WordPackageSaveTest, AnUnchangedDocumentKeepsItsMarkup) {
    const QByteArray body = Paragraph(WordRun(Text(" ")) + WordRun(Text("a &amp; b"), "<w:b/>"));
    const Saved saved{WordPackageEditor(Package(body))};
    const QByteArray written = ZipArchive(saved.Bytes()).Read(kDocument);
    // The input used single quotes and the output has double quotes, so the part is written again.
    // Its whitespace-only text and escaped ampersand must still survive.
    EXPECT_TRUE(written.contains("<w:t xml:space=\"preserve\"> </w:t>")) << written.toStdString();
    EXPECT_TRUE(written.contains("a &amp; b")) << written.toStdString();
    // The declaration is written again with its encoding and standalone attributes.
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
}

TEST(WordPackageSaveTest, DamagedInputGivesAReason) {
    const QByteArray spreadsheet =
        OpcBuilder()
            .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
            .AddPart("xl/workbook.xml", "<workbook/>",
                     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")
            .Build();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"not a package", "plain text", "zip"},
        {"no main document", OpcBuilder().AddPart("a.xml", "<a/>").Build(), "no main document"},
        {"another kind of package", spreadsheet, "Only word-processing documents"},
        {"broken markup", Package("<w:p>"), "not well-formed"},
        {"other prefix",
         OpcBuilder()
             .Relate("", "rId1", "officeDocument", kDocument)
             .AddPart(kDocument, "<x:document xmlns:x='http://schemas.openxmlformats.org/wordprocessingml/2006/main'/>",
                      kDocumentType)
             .Build(),
         "form of markup that cannot be edited"},
        {"deep nesting", Package(QByteArray("<w:p>").repeated(100000) + QByteArray("</w:p>").repeated(100000)),
         "nested too deeply"},
    };
    for (const auto& c : cases) {
        // The error is read a second time only to show the full message when the reason is not
        // found.
        EXPECT_NE(DocumentErrorOf([&] { WordPackageEditor editor(c.bytes); }).find(c.reason), std::string::npos)
            << c.name << ": " << DocumentErrorOf([&] { WordPackageEditor editor(c.bytes); });
    }
}

TEST(WordPackageSaveTest, UnchangedEntriesAreCopiedAsStored) {
    const QByteArray part = "<keep>stored, never compressed</keep>";
    const Saved saved{WordPackageEditor(HandMadePackage(part, ZipBuilder::Method::Stored))};
    // The part's text appears as-is in the saved bytes, so the stored entry was not compressed
    // again.
    EXPECT_TRUE(saved.Bytes().contains(part));
    EXPECT_EQ(ZipArchive(saved.Bytes()).Read("word/styles.xml"), part);
}

TEST(WordPackageSaveTest, ADamagedPartLeavesTheTargetUntouched) {
    // The entry fault is set on the styles part, which opening never reads, so only the save meets
    // it.
    WordPackageEditor editor(
        HandMadePackage(kStyles, ZipBuilder::Method::Deflated,
                        test_support::ZipEntryFaults().WithCrc(1)));  // only the main document is read when opening

    QTemporaryDir folder;
    const QString target = folder.filePath("report.docx");
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier report");
    existing.close();

    // The save must throw instead of returning normally.
    EXPECT_NE(DocumentErrorOf([&] { editor.Save(target); }), "no error");
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "earlier report");
    // The target keeps its earlier contents, and no other file is left behind in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.docx"});
}
