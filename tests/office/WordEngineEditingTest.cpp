/*
 * Exercises the engine-backed word processor used for editing report templates, which works
 * directly on Office Open XML packages built by the helpers below. The tests list fields in both
 * simple and complex form, rename, delete, update and replace them through the selection, copy and
 * delete table rows, and save as document or template. Saved files are inspected through the
 * package reader, recounted by reopening read-only, and, when LibreOffice is installed, converted
 * to text by it. Handles to removed content must throw rather than reach freed parts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/package/OpcPackage.h"
#include "office/automation/EngineApplications.h"
#include "support/OfficePackages.h"
#include "support/OpcBuilder.h"

using office::Ref;
using test_support::OpcBuilder;

namespace {

// Path of the main part inside the package; the two content types distinguish a document from a
// template.
const QString kDocument = "word/document.xml";
const QString kDocumentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const QString kTemplateType = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";

// A run element, with a run-properties element only when properties are given.
QByteArray Run(const QByteArray& content, const QByteArray& properties = {}) {
    return "<w:r>" + (properties.isEmpty() ? QByteArray() : "<w:rPr>" + properties + "</w:rPr>") + content + "</w:r>";
}
// Spaces are preserved, so a lone " " between fields survives as text.
QByteArray Text(const QByteArray& text) { return Run("<w:t xml:space='preserve'>" + text + "</w:t>"); }
QByteArray Paragraph(const QByteArray& content) { return "<w:p>" + content + "</w:p>"; }
// One field-character run of the given type (begin, separate or end), optionally formatted.
QByteArray Mark(const QByteArray& type, const QByteArray& properties = {}) {
    return Run("<w:fldChar w:fldCharType='" + type + "'/>", properties);
}
// A simple field: the MERGEFIELD instruction is an attribute and its shown result is the name
// between marker bytes, all within one element.
QByteArray Simple(const QByteArray& name) {
    return "<w:fldSimple w:instr=' MERGEFIELD " + name + " '>" + Text("\xC2\xAB" + name + "\xC2\xBB") +
           "</w:fldSimple>";
}
// A complex merge field, its code split over runs; resultProperties empty: no shown result.
QByteArray Complex(const QByteArray& name, const QByteArray& resultProperties = {}, bool withResult = true) {
    // The code is split over three runs with the first in italics. This lets tests check that text
    // replacing a field without a result takes that run's format.
    QByteArray field = Mark("begin") + Run("<w:instrText xml:space='preserve'> MERGE</w:instrText>", "<w:i/>") +
                       Run("<w:instrText>FIELD " + name + "</w:instrText>") +
                       Run("<w:instrText xml:space='preserve'> \\* MERGEFORMAT </w:instrText>");
    // A shown result defaults to noProof, so the result run always carries properties; withResult
    // false leaves only begin, code and end.
    if (withResult) {
        field += Mark("separate") + Run("<w:t>\xC2\xAB" + name + "\xC2\xBB</w:t>",
                                        resultProperties.isEmpty() ? "<w:noProof/>" : resultProperties);
    }
    return field + Mark("end");
}
// A fixed-width cell with one right-aligned paragraph holding the content.
QByteArray Cell(const QByteArray& content) {
    return "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr><w:p><w:pPr><w:jc w:val='right'/></w:pPr>" +
           content + "</w:p></w:tc>";
}

// An address line, a date, a table (heading, one row per file, totals) and a closing line.
QByteArray ReportBody() {
    // This gives six fields in order: CompanyName (complex), Locality (simple), DATE showing "1
    // May", Filename with a bold result in a cantSplit row, FileWords (simple), and TotalWords,
    // complex without a result, in the totals row. Five of them are merge fields.
    return Paragraph(Complex("CompanyName") + Text(" ") + Simple("Locality")) +
           Paragraph(Mark("begin") + Run("<w:instrText> DATE </w:instrText>") + Mark("separate") + Text("1 May") +
                     Mark("end")) +
           "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid>"
           "<w:tr>" +
           Cell(Text("File")) + Cell(Text("Words")) +
           "</w:tr>"
           "<w:tr><w:trPr><w:cantSplit/></w:trPr>" +
           Cell(Complex("Filename", "<w:b/>")) + Cell(Simple("FileWords")) +
           "</w:tr>"
           "<w:tr>" +
           Cell(Text("Total")) + Cell(Complex("TotalWords", {}, false)) + "</w:tr></w:tbl>" +
           Paragraph(Text("Kind regards"));
}

// Packages are templates unless another main content type is given.
QByteArray Package(const QByteArray& body, const QString& mainType = kTemplateType) {
    return test_support::WordPackage(body, mainType);
}

class WordEngineEditingTest : public ::testing::Test {
protected:
    // The file is closed when the QFile goes out of scope, before the returned path is opened.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Opens for editing by default; read-only is how a file is opened for counting.
    Ref<office::IWordDocument> Open(const QString& path, bool readOnly = false) {
        office::WordOpenArguments arguments;
        arguments.fileName = path.toStdString();
        arguments.readOnly = readOnly;
        return word->Documents()->Open(arguments);
    }
    // Fields are indexed from 1. Simplifying collapses the spacing of a code spread over runs, so
    // both field forms compare as one string.
    static QStringList Codes(office::IWordFields& fields) {
        QStringList codes;
        for (int32_t i = 1; i <= fields.Count(); ++i) codes << fields.Item(i)->Code()->Text().simplified();
        return codes;
    }
    // The words of a saved file as the engine counts them.
    int32_t CountedWords(const QString& path) {
        return Open(path, true)->BuiltInDocumentProperties()->Item(office::kPropertyWords)->Value();
    }
    // Reads the content type that the package assigns to its main part.
    static QString MainContentType(const QString& path) {
        const engine::OpcPackage package(engine::ZipArchive::FromFile(path));
        return package.ContentType(package.MainPart());
    }
    static QByteArray MainPart(const QString& path) { return engine::ZipArchive::FromFile(path).Read(kDocument); }

    // What a report generator does for each file: find the row of the Filename field, add a
    // copy of it below while more files follow, and fill the row's fields.
    void FillRows(office::IWordDocument& document, const QStringList& files) {
        for (qsizetype file = 0; file < files.size(); ++file) {
            // The field list is fetched again for every file because the previous pass replaced
            // fields and added a row.
            const Ref<office::IWordFields> fields = document.Fields();
            Ref<office::IWordRange> row;
            // The first field whose code mentions filename, in any case, marks the row to fill.
            // Once a row is filled its Filename field is gone, so the next pass finds the copy
            // added below it.
            for (int32_t i = 1; i <= fields->Count() && !row; ++i) {
                const Ref<office::IWordRange> code = fields->Item(i)->Code();
                if (code->Text().contains(QStringLiteral("filename"), Qt::CaseInsensitive)) row = code;
            }
            ASSERT_TRUE(row);
            // Widening the code's range to its row is what lets the whole row be copied and its
            // fields be listed.
            row->Expand(office::kUnitRow);
            ASSERT_GE(row->TablesCount(), 1);
            // A copy is added only while more files follow, so for three files the last row is
            // filled without leaving an empty one behind.
            if (file + 1 < files.size()) row->Rows()->Add(nullptr)->Range()->SetFormattedText(row);
            const Ref<office::IWordFields> rowFields = row->Fields();
            // Fields are replaced from last to first, so replacing one does not shift the
            // positions of those still to be visited.
            for (int32_t i = rowFields->Count(); i >= 1; --i) {
                const Ref<office::IWordField> field = rowFields->Item(i);
                const bool isName = field->Code()->Text().contains(QStringLiteral("Filename"));
                field->Select();
                // The name field gets the file name and the others get 10 × (file + 1): "10" for
                // the first file, "20" for the second.
                word->Selection()->SetText(isName ? files[file] : QString::number(10 * (file + 1)));
                // Collapsing ends the selection so the next field's Select starts from nothing
                // selected.
                word->Selection()->Collapse(std::nullopt);
            }
        }
    }

    QTemporaryDir folder;
    // Each test gets its own application instance next to its own temporary folder.
    Ref<office::IWordApplication> word = office::automation::CreateWordApplication();
};

TEST_F(WordEngineEditingTest, FieldsOfBothFormsAreListedInOrderWithTypeAndCode) {
    const auto document = Open(Write("r.dotx", Package(ReportBody())));
    const auto fields = document->Fields();
    EXPECT_EQ(Codes(*fields), QStringList({"MERGEFIELD CompanyName \\* MERGEFORMAT", "MERGEFIELD Locality", "DATE",
                                           "MERGEFIELD Filename \\* MERGEFORMAT", "MERGEFIELD FileWords",
                                           "MERGEFIELD TotalWords \\* MERGEFORMAT"}));
    EXPECT_EQ(fields->Item(1)->Type(), office::kFieldTypeMergeField);
    EXPECT_EQ(fields->Item(3)->Type(), 31);  // DATE
    // There are only six fields, so a seventh position throws.
    EXPECT_THROW(fields->Item(7), COleException);

    // DATE is not a merge field, so Filename moves from position 4 among all fields to position 3
    // here.
    const auto merge = document->MailMergeFields();
    ASSERT_EQ(merge->Count(), 5);
    EXPECT_EQ(merge->Item(3)->Code()->Text().simplified(), "MERGEFIELD Filename \\* MERGEFORMAT");
}

TEST_F(WordEngineEditingTest, RenamingDeletingAndUpdatingAreSavedAndCounted) {
    const QString path = Write("r.dotx", Package(ReportBody()));
    {
        const auto document = Open(path);
        const auto merge = document->MailMergeFields();
        // Item 2 is the simple Locality field and item 5 the resultless TotalWords field; both
        // codes are rewritten in place.
        merge->Item(2)->Code()->SetText(" MERGEFIELD Town \\* MERGEFORMAT ");        // simple
        merge->Item(5)->Code()->SetText(" MERGEFIELD TotalCount \\* MERGEFORMAT ");  // split, no result
        // Deleting the first merge field renumbers the live collection, so Town is now at position
        // 1.
        merge->Item(1)->Delete();
        // Positions are those of the document now.
        EXPECT_EQ(merge->Count(), 4);
        EXPECT_EQ(merge->Item(1)->Code()->Text(), " MERGEFIELD Town \\* MERGEFORMAT ");
        // Updating gives TotalCount a shown result, which the saved XML below confirms.
        document->Fields()->Update();
        document->Save();
    }
    // Saving without a new name keeps the package's template content type.
    EXPECT_EQ(MainContentType(path), kTemplateType);  // a template stays a template
    const auto reopened = Open(path);
    EXPECT_EQ(Codes(*reopened->Fields()),
              QStringList({"MERGEFIELD Town \\* MERGEFORMAT", "DATE", "MERGEFIELD Filename \\* MERGEFORMAT",
                           "MERGEFIELD FileWords", "MERGEFIELD TotalCount \\* MERGEFORMAT"}));
    const QByteArray xml = MainPart(path);
    EXPECT_TRUE(xml.contains("\xC2\xABTown\xC2\xBB"));
    EXPECT_TRUE(xml.contains("\xC2\xABTotalCount\xC2\xBB"));  // a result where there was none
    EXPECT_FALSE(xml.contains("CompanyName"));
    // "«Town»", "1 May", "File Words", "«Filename» «FileWords»", "Total «TotalCount»", "Kind regards"
    EXPECT_EQ(CountedWords(path), 11);
}

TEST_F(WordEngineEditingTest, SelectedFieldIsReplacedByTextInTheFormatOfItsResult) {
    const QString path = Write("r.docx", Package(ReportBody(), kDocumentType));
    const auto document = Open(path);
    auto fields = document->Fields();
    fields->Item(4)->Select();  // Filename, shown in bold
    // The replacing text takes the bold format of the field's shown result.
    word->Selection()->SetText("report.docx");
    // With Filename no longer a field, position 5 now holds TotalWords instead of FileWords.
    fields->Item(5)->Select();  // TotalWords now, which shows no result
    EXPECT_EQ(fields->Item(5)->Code()->Text(), " MERGEFIELD TotalWords \\* MERGEFORMAT ");
    word->Selection()->SetText("120");
    word->Selection()->Collapse(std::nullopt);
    // After collapsing nothing is selected, so further text cannot be set.
    EXPECT_THROW(word->Selection()->SetText("x"), CDispatchException);  // nothing selected
    document->Save();

    const QByteArray xml = MainPart(path);
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">report.docx</w:t></w:r>"))
        << xml.constData();
    // The code's first run is formatted in italics.
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">120</w:t></w:r>"));
    // Six fields minus the two replaced leave four after saving and reopening.
    EXPECT_EQ(Codes(*Open(path)->Fields()).size(), 4);
}

TEST_F(WordEngineEditingTest, ReportRowsAreAddedCopiedFilledAndDeleted) {
    const QString path = Write("r.dotx", Package(ReportBody()));
    // The document is new and untitled, created from the template, which is why Save fails below.
    const auto document = word->Documents()->AddFromTemplate(path.toStdString(), false);
    FillRows(*document, {"a.txt", "b.txt", "c.txt"});
    // Every Filename field was replaced, including those in copied rows.
    EXPECT_EQ(Codes(*document->Fields()).filter("Filename").size(), 0);

    // The totals row (found through its field) goes; an added row goes by Row.Delete.
    const auto total = document->Fields()->Item(4)->Code();
    // With the three Filename fields gone, the fields are CompanyName, Locality, DATE and
    // TotalWords, so position 4 is the totals field.
    ASSERT_EQ(total->Text().simplified(), "MERGEFIELD TotalWords \\* MERGEFORMAT");
    total->Expand(office::kUnitRow);
    const auto extra = total->Rows()->Add(nullptr);
    // Deleting the totals row leaves the added row, whose two cells are empty.
    total->DeleteCells(office::kDeleteCellsEntireRow);
    EXPECT_EQ(extra->Range()->Text(), "\r\r");  // two empty cells
    extra->Delete();
    EXPECT_THROW(extra->Range(), CDispatchException);
    // Both the deleted row object and the range of the removed totals row now throw.
    EXPECT_THROW(total->Text(), CDispatchException);

    const QString saved = folder.filePath("report.docx");
    EXPECT_THROW(document->Save(), CDispatchException);  // untitled
    document->SaveAs(saved.toStdString(), office::kSaveFormatDocument);
    EXPECT_EQ(MainContentType(saved), kDocumentType);
    const QByteArray xml = MainPart(saved);
    // Rows may be written with or without attributes, so both opening forms are counted. Four
    // means the heading and three file rows, with the totals row and the extra row gone.
    EXPECT_EQ(xml.count("<w:tr>") + xml.count("<w:tr "), 4);  // heading and three files
    EXPECT_EQ(xml.count("<w:cantSplit/>"), 3);                // each copy keeps the row's properties
    const qsizetype a = xml.indexOf("a.txt"), b = xml.indexOf("b.txt"), c = xml.indexOf("c.txt");
    // The original row got a.txt and each copy was added below the last filled row, so the names
    // appear in file order.
    EXPECT_TRUE(a > 0 && a < b && b < c);
    // b.txt sits in a copied row, and its bold format shows that the result's formatting was
    // carried over by the copy.
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">b.txt</w:t></w:r>"));
    // «CompanyName» «Locality» / 1 May / File Words / a.txt 10 b.txt 20 c.txt 30 / Kind regards
    EXPECT_EQ(CountedWords(saved), 14);
    // The document itself counts its edited content.
    EXPECT_EQ(document->BuiltInDocumentProperties()->Item(office::kPropertyWords)->Value(), 14);
}

TEST_F(WordEngineEditingTest, StaleItemsFailInsteadOfReachingRemovedContent) {
    const auto document = Open(Write("r.dotx", Package(ReportBody())));
    const auto fields = document->Fields();
    // The item handle and its code range are taken before deletion so both can be shown to go
    // stale.
    const auto first = fields->Item(1);
    const auto code = first->Code();
    first->Delete();
    EXPECT_THROW(first->Type(), CDispatchException);
    EXPECT_THROW(first->Delete(), CDispatchException);
    EXPECT_THROW(code->SetText(" MERGEFIELD X "), CDispatchException);
    EXPECT_THROW(first->Select(), CDispatchException);
    // The failed Select left no selection behind, so setting text fails as well.
    EXPECT_THROW(word->Selection()->SetText("x"), CDispatchException);  // nothing was selected

    // After the first deletion, position 3 among all fields is Filename.
    const auto row = fields->Item(3)->Code();  // Filename
    row->Expand(office::kUnitRow);
    // Position 2 within the row is FileWords, taken before the row is removed.
    const auto inRow = row->Fields()->Item(2);
    row->DeleteCells(office::kDeleteCellsEntireRow);
    EXPECT_THROW(inRow->Code(), CDispatchException);
    EXPECT_THROW(row->Fields()->Count(), CDispatchException);
    // The earlier collection is live and drops the two fields of the deleted row.
    EXPECT_EQ(fields->Count(), 3);  // Locality, DATE, TotalWords
    EXPECT_EQ(fields->Item(1)->Code()->TablesCount(), 0);
    // Locality lies outside any table, so it has no row to expand to.
    EXPECT_THROW(fields->Item(1)->Code()->Expand(office::kUnitRow), CDispatchException);
}

TEST_F(WordEngineEditingTest, TemplatesThatCannotBeUsedAreReportedByName) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"missing.dotx", {}, "does not exist"},
        {"text.dotx", "just text", "cannot be used"},
        {"sheet.dotx",
         OpcBuilder()
             .Relate("", "rId1", "officeDocument", "xl/workbook.xml")
             .AddPart("xl/workbook.xml", "<workbook/>",
                      "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")
             .Build(),
         "Only word-processing documents and templates"},
        {"broken.dotx", Package("<w:p>"), "not well-formed"},
    };
    for (const auto& c : cases) {
        // The missing case writes nothing, so its path names a file that does not exist.
        const QString path = c.bytes.isEmpty() ? folder.filePath(c.name) : Write(c.name, c.bytes);
        try {
            word->Documents()->AddFromTemplate(path.toStdString(), false);
            ADD_FAILURE() << c.name;
        } catch (const CDispatchException& error) {
            EXPECT_NE(error.Description().find(c.name), std::string::npos) << error.Description();
            EXPECT_NE(error.Description().find(c.reason), std::string::npos) << error.Description();
        }
    }
    // Opening for editing refuses what cannot be edited; opening to count does not try.
    const QString text = Write("notes.docx", "just text");
    // A plain text file cannot be opened for editing.
    EXPECT_THROW(Open(text), CDispatchException);
}

TEST_F(WordEngineEditingTest, SavingAsTemplateOrDocumentSetsTheContentType) {
    const QString path = Write("r.docx", Package(ReportBody(), kDocumentType));
    const auto document = Open(path);
    const QString asTemplate = folder.filePath("t.dotx");
    // The copy is written as a template while the original file keeps its document type.
    document->SaveAs(asTemplate.toStdString(), office::kSaveFormatTemplate);
    EXPECT_EQ(MainContentType(asTemplate), kTemplateType);
    EXPECT_EQ(MainContentType(path), kDocumentType);
    // Now the document is the template saved; Save keeps it one.
    document->Fields()->Item(1)->Delete();
    // The open document now refers to the template saved, so Save writes there and keeps the
    // template type; five fields remain after the deletion.
    document->Save();
    EXPECT_EQ(MainContentType(asTemplate), kTemplateType);
    EXPECT_EQ(Codes(*Open(asTemplate)->Fields()).size(), 5);
    // Format 6 is refused and no file is created.
    EXPECT_THROW(document->SaveAs(folder.filePath("x.rtf").toStdString(), 6), CDispatchException);
    EXPECT_FALSE(QFile::exists(folder.filePath("x.rtf")));

    // A document opened to count is saved only under another name.
    const auto counted = Open(path, true);
    EXPECT_THROW(counted->Save(), CDispatchException);
}

TEST_F(WordEngineEditingTest, LibreOfficeReadsAWrittenReport) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Without the soffice executable the conversion cannot run, so the test is skipped rather than
    // failed.
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    const auto document =
        word->Documents()->AddFromTemplate(Write("r.dotx", Package(ReportBody())).toStdString(), false);
    FillRows(*document, {"first.txt", "second.txt"});
    const QString report = folder.filePath("report.docx");
    document->SaveAs(report.toStdString(), office::kSaveFormatDocument);

    QProcess process;
    // A private profile inside the temporary folder keeps the conversion apart from any user
    // installation; headless mode writes the text file to the out folder.
    process.start(soffice, {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless", "--convert-to",
                            "txt", "--outdir", folder.filePath("out"), report});
    // Waits up to 120000 ms, as a first start of the converter can be slow.
    ASSERT_TRUE(process.waitForFinished(120000));
    QFile text(folder.filePath("out/report.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(text.readAll()).simplified();
    // The first row shows first.txt and 10, its copy second.txt and 20. The totals row shows only
    // "Total" because TotalWords has no result.
    EXPECT_TRUE(content.contains("first.txt 10 second.txt 20 Total")) << content.toStdString();
    EXPECT_TRUE(content.contains("Kind regards"));
}

}  // namespace
