/*
 * Tests CReportGenerator filling Word templates with a job's counts, rates, costs, customer
 * details and match analysis, using an engine-backed Word application and a scripted prompts
 * object. A test stores rates and adds counted files to a CLexitallyDoc. It then builds a template
 * from the default template through CTemplateCreator, or from hand-written WordprocessingML made
 * with Field, Paragraph and Cell. Generate saves the report and flattens its main part to text.
 * The fixture sets the number locale to US English on construction and destruction, so a test that
 * switches to German cannot affect the others.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/NumberFormat.h"
#include "engine/package/ZipArchive.h"
#include "office/automation/WordEngineApplication.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportValues.h"
#include "reports/TemplateCreator.h"
#include "support/OfficePackages.h"
#include "support/TestEnvironment.h"

namespace {

// US English writes 1,000 and 8.50; German writes decimals with a comma, as in 0,12.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Answers the report's questions as a test sets them and records what was asked.
class CScriptedPrompts : public IReportPrompts {
public:
    std::optional<ContactProperties> ChooseCustomer() override {
        ++customerQuestions;
        return customer;
    }
    void AskForRate(RateUnit unit, const FileListTotals&) override {
        rateQuestions.push_back(unit);
        if (rateEntered) {
            Rates rates;
            // The current rates are loaded first so that only the asked unit changes and the other
            // stored rates are kept.
            LoadRates(rates);
            RateOf(rates, unit) = *rateEntered;
            SaveRates(rates);
        }
    }

    std::optional<ContactProperties> customer;
    std::optional<double> rateEntered;  // what the user types into the costs dialog; nothing: Cancel
    int customerQuestions = 0;
    std::vector<RateUnit> rateQuestions;
};

// Builds a complex MERGEFIELD in begin, instruction, separate, result, end order; the result run
// shows the field's name between markers, and the instruction text "MERGEFIELD name" is what later
// checks look for in unfilled output.
QByteArray Field(const QByteArray& name) {
    return "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText xml:space='preserve'> MERGEFIELD " + name +
           " \\* MERGEFORMAT </w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>\xC2\xAB" +
           name + "\xC2\xBB</w:t></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>";
}
QByteArray Paragraph(const QByteArray& content) { return "<w:p>" + content + "</w:p>"; }
QByteArray Cell(const QByteArray& content) { return "<w:tc>" + Paragraph(content) + "</w:tc>"; }

// A template whose main text is body.
QString WriteTemplate(const QTemporaryDir& folder, const QByteArray& body) {
    // Every call writes to the same Test.dotx, so a later template replaces the earlier one within
    // a test.
    const QByteArray package = test_support::WordPackage(
        body, QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"));
    const QString path = folder.filePath(QStringLiteral("Test.dotx"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(package) == package.size());
    return path;
}

// The default template made into one for a basis, with per-file counts and costs.
QString DefaultTemplateFor(const QTemporaryDir& folder, ReportBasis basis) {
    // The default template is looked up next to the test binary and turned into a template named
    // "Priced" for the given basis.
    const QString defaultTemplate =
        QFileInfo(QStringLiteral(LEXITALLY_BINARY_PATH)).dir().filePath("ReportTemplate1.dotx");
    const CReportTemplates templates(folder.path());
    const auto problem =
        CTemplateCreator(templates, std::make_shared<office::automation::CEngineWordApplication>(), defaultTemplate)
            .Create({QStringLiteral("Priced"), true, true, basis});
    // gtest builds the streamed message only when the expectation fails, that is, only when
    // problem holds a value.
    EXPECT_FALSE(problem) << problem->toStdString();
    return templates.PathOf(QStringLiteral("Priced"));
}

class ReportGeneratorTest : public ::testing::Test {
protected:
    ReportGeneratorTest() { SetNumberLocale(kEnglish); }
    ~ReportGeneratorTest() override { SetNumberLocale(kEnglish); }

    void AddFile(const std::string& path, uint32_t words, uint32_t characters = 0) {
        auto entry = std::make_unique<CFileEntry>(path);
        // Words and characters are set (characters twice); the remaining counts are zero.
        entry->mainCounts.Set(words, characters, characters, 0, 0, 0);
        // The document takes ownership of the entry.
        document.FileCounted(std::move(entry));
    }
    void StoreRates(double word, double character, double line) {
        Rates rates;
        rates.wordRate = word;
        rates.characterRate = character;
        rates.lineRate = line;
        SaveRates(rates);
    }

    // Makes the report and returns the text of its main part, one line per paragraph, with
    // the codes of the fields left in it.
    QString Generate(const QString& templatePath, const JobAnalysis* analysis = nullptr) {
        auto word = std::make_shared<office::automation::CEngineWordApplication>();
        const QString saved = folder.filePath(QStringLiteral("report.docx"));
        CReportGenerator(word, prompts)
            .Generate(templatePath, document, analysis)
            ->SaveAs(saved.toStdString(), office::kSaveFormatDocument);
        const QString xml = QString::fromUtf8(engine::ZipArchive::FromFile(saved).Read("word/document.xml"));
        // Matches the text of w:t and w:instrText runs, each paragraph end, and the w:instr
        // attribute of simple fields, so fields left unfilled appear as their instruction text.
        static const QRegularExpression kTextOrEnd(
            QStringLiteral("<w:(?:t|instrText)(?: [^>]*)?>([^<]*)</w:(?:t|instrText)>|</w:p>|w:instr=\"([^\"]*)\""));
        QString text;
        // Exactly one capture group is set per match, so appending both adds whichever text was
        // found; a paragraph end adds '\n', so a filled "8.50" paragraph reads "8.50\n".
        for (const auto& match : kTextOrEnd.globalMatch(xml)) {
            if (match.captured(0) == QLatin1String("</w:p>"))
                text += QLatin1Char('\n');
            else
                text += match.captured(1) + match.captured(2);
        }
        return text;
    }

    CTestEnvironment environment;
    QTemporaryDir folder;
    CLexitallyDoc document;
    CScriptedPrompts prompts;
};

// Costs are per 1000 words: 1000 at 8.5 gives 8.50, 2000 gives 17.00, 500 gives 4.25, and the
// totals are 3,500 and 29.75.
TEST_F(ReportGeneratorTest, EachFileFillsOneRowInListOrderAndNoUnfilledRowIsLeft) {
    StoreRates(8.5, 0, 0);
    // Files are added as b, a, c but expected as a, b, c.
    AddFile("/job/b-second.docx", 2000);
    AddFile("/job/a-first.docx", 1000);
    AddFile("/job/c-third.docx", 500);
    const QString text = Generate(DefaultTemplateFor(folder, ReportBasis::Words));

    // indexOf returns -1 when a row is missing, which fails either the GE check or one of the
    // ordering checks.
    const qsizetype first = text.indexOf("a-first.docx\n1,000\n8.50");
    const qsizetype second = text.indexOf("b-second.docx\n2,000\n17.00");
    const qsizetype third = text.indexOf("c-third.docx\n500\n4.25");
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_TRUE(text.contains("3,500\n29.75")) << "the totals";
    EXPECT_TRUE(text.contains("8.50")) << "the rate";
    // No leftover Filename field means the template's marker row was used up and none was left
    // unfilled.
    EXPECT_FALSE(text.contains("MERGEFIELD Filename")) << text.toStdString();
}

TEST_F(ReportGeneratorTest, AnEmptyListDeletesThePerFileRowAndGivesZeroTotals) {
    StoreRates(8.5, 0, 0);
    const QString text = Generate(DefaultTemplateFor(folder, ReportBasis::Words));
    EXPECT_FALSE(text.contains("Filename", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains("FileWordCount")) << text.toStdString();
    // With no files, both the word total and the cost total are zero.
    EXPECT_TRUE(text.contains("0\n0.00")) << text.toStdString();
}

// The first template shows the word rate, so the zero rate is asked for; the entered 2.0 prices
// 1000 words at 2.00.
TEST_F(ReportGeneratorTest, AZeroRateIsAskedForOnlyWhereTheTemplateShowsIt) {
    StoreRates(0, 0, 0);
    AddFile("/job/a.docx", 1000);
    prompts.rateEntered = 2.0;
    QString text = Generate(WriteTemplate(folder, Paragraph(Field("WordRate")) + Paragraph(Field("TotalWordCost"))));
    EXPECT_EQ(prompts.rateQuestions, std::vector<RateUnit>{RateUnit::Words});
    EXPECT_TRUE(text.contains("2.00\n2.00")) << "the entered rate takes effect: " << text.toStdString();

    // The prompt saved 2.0 above, so the rates are reset to zero before the second run.
    StoreRates(0, 0, 0);
    prompts.rateQuestions.clear();
    // This template shows only the cost, so no question is asked and the cost stays 0.00.
    text = Generate(WriteTemplate(folder, Paragraph(Field("TotalWordCost"))));
    EXPECT_TRUE(prompts.rateQuestions.empty());
    EXPECT_TRUE(text.contains("0.00")) << text.toStdString();
}

// The customer's note "WordRate=0,12" overrides the stored 0.5: 1000 words × 0.12 / 1000 = 0,12 in
// German format. The stored rate stays 0.5 afterwards.
TEST_F(ReportGeneratorTest, ACustomerRateInTheNotesPricesThisReportOnly) {
    SetNumberLocale(kGerman);
    StoreRates(0.5, 0, 0);
    AddFile("/job/a.docx", 1000);
    prompts.customer = ContactProperties{{0x3A16001E, QStringLiteral("Acme GmbH")},
                                         {kNotesTag, QStringLiteral("Stammkunde\r\nWordRate=0,12\r\n")}};
    const QString text = Generate(WriteTemplate(
        folder, Paragraph(Field("CompanyName")) + Paragraph(Field("WordRate")) + Paragraph(Field("TotalWordCost"))));
    // The template has a company field, so the customer is asked for exactly once.
    EXPECT_EQ(prompts.customerQuestions, 1);
    EXPECT_EQ(text, "Acme GmbH\n0,12\n0,12\n");
    Rates stored;
    LoadRates(stored);
    EXPECT_DOUBLE_EQ(stored.wordRate, 0.5);
}

TEST_F(ReportGeneratorTest, FieldsOutsideTheAddressTriggersAskForNoCustomerAndStayFields) {
    prompts.customer = ContactProperties{{0x3A06001E, QStringLiteral("Anna")}};
    // Neither field starts a customer question, and both stay fields even though the preset
    // customer has a given name.
    const QString text = Generate(WriteTemplate(folder, Paragraph(Field("GivenName") + Field("Locality"))));
    EXPECT_EQ(prompts.customerQuestions, 0);
    EXPECT_TRUE(text.contains("MERGEFIELD GivenName")) << text.toStdString();
    EXPECT_TRUE(text.contains("MERGEFIELD Locality")) << text.toStdString();
}

// The lower-case marker still locates the row but does not fill it with the file name.
TEST_F(ReportGeneratorTest, ALowerCaseMarkerFindsTheRowButIsNotFilled) {
    AddFile("/job/a.docx", 10);
    const QByteArray table =
        "<w:tbl><w:tr>" + Cell(Field("filename")) + Cell(Field("FileWordCount")) + "</w:tr></w:tbl>";
    const QString text = Generate(WriteTemplate(folder, table + Paragraph("")));
    EXPECT_FALSE(text.contains("a.docx")) << text.toStdString();
}

// The bands of a file: its words in each band, in the bands' order.
FileAnalysis Banded(const std::string& path, std::array<uint64_t, kMatchBandCount> words) {
    // Band words are set in the bands' own order, from the given array.
    FileAnalysis file{path, {}};
    for (size_t band = 0; band < kMatchBandCount; ++band) file.bands.bands[band].words = words[band];
    return file;
}

TEST_F(ReportGeneratorTest, AnalysisFieldsShowEachFilesBandsAndTheJobsWeightedTotal) {
    StoreRates(10, 0, 0);
    AddFile("/job/a.txt", 60);
    AddFile("/job/b.txt", 20);
    AddFile("/job/c.txt", 5);
    JobAnalysis analysis;
    // File a has 10 words in band 0 and 50 in band 6; file b has 20 in band 1; file c has no
    // analysis.
    analysis.files = {Banded("/job/a.txt", {10, 0, 0, 0, 0, 0, 50}), Banded("/job/b.txt", {0, 20, 0, 0, 0, 0, 0})};
    // The totals fields read analysis.total, so it is built by adding each file's bands.
    for (const FileAnalysis& file : analysis.files) analysis.total.Add(file.bands);
    const QByteArray row = "<w:tbl><w:tr>" + Cell(Field("Filename")) + Cell(Field("FileRepetitionWords")) +
                           Cell(Field("FileCrossFileRepetitionWords")) + Cell(Field("FileNoMatchWords")) +
                           Cell(Field("FileWeightedWords")) + Cell(Field("FileWeightedCost")) + "</w:tr></w:tbl>";
    const QByteArray totals = Paragraph(Field("TotalRepetitionWords")) + Paragraph(Field("TotalMatch95Words")) +
                              Paragraph(Field("TotalWeightedWords")) + Paragraph(Field("TotalWeightedCost"));
    const QString templatePath = WriteTemplate(folder, row + totals);

    const QString text = Generate(templatePath, &analysis);
    // The default weights: repetitions of either kind at 30%, new words at 100%; 10 per 1000 words.
    EXPECT_TRUE(text.contains("a.txt\n10\n0\n50\n53.0\n0.53\n")) << text.toStdString();
    // 20 cross-file repetitions × 0.3 = 6.0 weighted words, costing 0.06.
    EXPECT_TRUE(text.contains("b.txt\n0\n20\n0\n6.0\n0.06\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("c.txt\n0\n0\n0\n0.0\n0.00\n")) << "a file the analysis does not hold has no bands";
    // Totals: 10 repetitions, 0 in the 95 band, 53.0 + 6.0 = 59.0 weighted words, costing 0.59.
    EXPECT_TRUE(text.endsWith("10\n0\n59.0\n0.59\n")) << text.toStdString();
}

TEST_F(ReportGeneratorTest, OnlyATemplateWithAnAnalysisFieldUsesTheAnalysis) {
    CReportGenerator generator(std::make_shared<office::automation::CEngineWordApplication>(), prompts);
    // The default words template has no analysis field; one field, whether a total or a per-file
    // one, is enough to need the analysis.
    EXPECT_FALSE(generator.UsesAnalysis(DefaultTemplateFor(folder, ReportBasis::Words)));
    EXPECT_TRUE(generator.UsesAnalysis(WriteTemplate(folder, Paragraph(Field("TotalWeightedCost")))));
    EXPECT_TRUE(generator.UsesAnalysis(WriteTemplate(folder, Paragraph(Field("FileNoMatchWords")))));
}

}  // namespace
