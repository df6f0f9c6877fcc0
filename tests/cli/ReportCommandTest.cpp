/*
 * Tests the report command: its option parsing, a full run that fills a Word template from the
 * counted files and a contact card, the errors for an unknown template or customer, and the
 * analysis fields of a template built in the test. Each run uses a temporary home whose data
 * folder holds the templates. The report's main XML part is then read back from the output package
 * to check the filled text.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <filesystem>
#include <fstream>

#include "cli/CountOptions.h"
#include "engine/package/ZipArchive.h"
#include "support/OfficePackages.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace {

// A good argument list gives options and an empty error, while a bad one gives no options and the
// exact message, so both are checked to agree.
TEST(ReportOptionsTest, TemplateAndOutputAreNeededAndOneCustomerAtMost) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;  // empty when the arguments are good
    } const cases[] = {
        {{"--template", "Quote", "--output", "r.docx", "a.docx"}, ""},
        {{"--template=Quote", "--customer", "Acme", "--output=r.docx", "--jobs", "2", "a"}, ""},
        {{"--output", "r.docx", "a.docx"}, "--template is required"},
        {{"--template", "Quote", "a.docx"}, "--output is required"},
        {{"--template", "Q", "--output", "r", "--contact", "c.vcf", "--customer", "Acme", "a"},
         "--contact and --customer exclude each other"},
        {{"--template", "Q", "--output", "r", "--format", "csv", "a"}, "unknown option '--format'"},
        {{"--template", "Q", "--output", "r"}, "no file or folder given"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseCountOptions(c.arguments, error, CommandKind::Report);
        EXPECT_EQ(error, c.error) << c.arguments.front();
        EXPECT_EQ(options.has_value(), error.empty());
    }
    std::string error;
    // --contact may be used alone; its file name is kept as given, and the one leftover argument
    // becomes the only path.
    const auto options = ParseCountOptions({"--template", "Quote", "--contact", "c.vcf", "--output", "r.docx", "x"},
                                           error, CommandKind::Report);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->report.templateName, "Quote");
    EXPECT_EQ(options->report.contactFile, "c.vcf");
    EXPECT_EQ(options->report.output, "r.docx");
    EXPECT_EQ(options->paths, std::vector<std::string>{"x"});
}

// The Pro edition's template folder under the run's own data folder.
std::filesystem::path TemplateFolder(const CTempDir& home) {
    return std::filesystem::path(home.Path("data")) / "Northgate Software" / "Lexitally Pro" / "Templates";
}

// Copies the template beside the program binary into the home's template folder under a new name.
// copy_file throws if that name already exists, so each home installs a given name only once.
void InstallDefaultTemplateAs(const CTempDir& home, const std::string& name) {
    std::filesystem::create_directories(TemplateFolder(home));
    std::filesystem::copy_file(std::filesystem::path(LEXITALLY_BINARY_PATH).parent_path() / "ReportTemplate1.dotx",
                               TemplateFolder(home) / (name + ".dotx"));
}

// Opens the output as a zip package and returns its main document part as text, still XML-escaped.
QString MainText(const std::string& report) {
    return QString::fromUtf8(engine::ZipArchive::FromFile(QString::fromStdString(report)).Read("word/document.xml"));
}

TEST(ReportCommandTest, WritesAReportWithARowPerFileAndTheContactsAddress) {
    CTempDir home;
    InstallDefaultTemplateAs(home, "Quote");
    const std::string first = home.Write("job/alpha.txt", "one two three");
    const std::string second = home.Write("job/beta.txt", "four five");
    const std::string output = home.Path("report.docx");

    // The contact comes from a vCard fixture, and alpha is given before beta.
    const ProgramRun run = RunLexitally({"report", "--template", "Quote", "--contact",
                                         FixturePath("vcard/v30-folded.vcf"), "--output", output, first, second},
                                        home);
    ASSERT_EQ(run.status, 0) << run.err;
    // On success, only the path of the written report goes to standard output.
    EXPECT_EQ(run.out, output + "\n");
    const QString text = MainText(output);
    // Together with the next check, this requires both names to be present, with alpha's row
    // before beta's.
    EXPECT_LT(text.indexOf("alpha.txt"), text.indexOf("beta.txt"));
    EXPECT_GE(text.indexOf("alpha.txt"), 0);
    // The ampersand appears escaped because this is the raw XML of the document part.
    EXPECT_TRUE(text.contains("Smith, Jones &amp; Partners")) << "the contact's company";
    EXPECT_FALSE(text.contains("MERGEFIELD Filename")) << "no unfilled row is left";
}

TEST(ReportCommandTest, AnUnknownTemplateOrCustomerIsAnErrorAndWritesNothing) {
    CTempDir home;
    InstallDefaultTemplateAs(home, "Quote");
    const std::string file = home.Write("a.txt", "words");
    const std::string output = home.Path("report.docx");

    // The error for an unknown template also lists the templates that do exist, here the one
    // installed as Quote.
    ProgramRun run = RunLexitally({"report", "--template", "Missing", "--output", output, file}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("there is no report template 'Missing'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Quote"), std::string::npos) << "the templates there are: " << run.err;

    run = RunLexitally({"report", "--template", "Quote", "--customer", "Nobody", "--output", output, file}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("matches 'Nobody'"), std::string::npos) << run.err;
    // Neither failing run may leave a report file behind.
    EXPECT_FALSE(std::filesystem::exists(output));
}

// Builds a complex MERGEFIELD in five runs: a begin mark, the instruction naming the field, a
// separator, a result run showing the field name, and an end mark.
QByteArray Field(const QByteArray& name) {
    return "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> MERGEFIELD " + name +
           " </w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>" + name +
           "</w:t></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>";
}
QByteArray Cell(const QByteArray& content) { return "<w:tc><w:p>" + content + "</w:p></w:tc>"; }

// The report's text, one line per paragraph.
QString ReportText(const std::string& report) {
    static const QRegularExpression kTags(QStringLiteral("<[^>]*>"));
    // Paragraph ends become line feeds before every tag is removed, so each one-paragraph table
    // cell shows as one line; entities stay as they are.
    return MainText(report).replace(QStringLiteral("</w:p>"), QStringLiteral("\n")).remove(kTags);
}

TEST(ReportCommandTest, AnalysisFieldsShowTheBandsOfTheFilesCounted) {
    CTempDir home;
    std::filesystem::create_directories(TemplateFolder(home));
    // The table row with four fields becomes one row per file in the report, and the total field
    // sits in its own paragraph after the table.
    const QByteArray row = "<w:tbl><w:tr>" + Cell(Field("Filename")) + Cell(Field("FileRepetitionWords")) +
                           Cell(Field("FileCrossFileRepetitionWords")) + Cell(Field("FileNoMatchWords")) +
                           "</w:tr></w:tbl>";
    const QByteArray totals = "<w:p>" + Field("TotalWeightedWords") + "</w:p>";
    // This content type marks the main part as a Word template, so the package can stand as a
    // .dotx file.
    const QByteArray package = test_support::WordPackage(
        row + totals,
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"));
    std::ofstream(TemplateFolder(home) / "Bands.dotx", std::ios::binary).write(package.constData(), package.size());
    // alpha says its sentence twice; beta says it once more.
    const std::string first = home.Write("job/alpha.txt", "The cat sat on the mat.\nThe cat sat on the mat.\n");
    const std::string second = home.Write("job/beta.txt", "The cat sat on the mat.\n");
    const std::string output = home.Path("report.docx");

    // beta is given before alpha, yet the expected text below has alpha's row first.
    const ProgramRun run = RunLexitally({"report", "--template", "Bands", "--output", output, second, first}, home);
    ASSERT_EQ(run.status, 0) << run.err;
    const QString text = ReportText(output);
    // The sentence has six words. Alpha's first copy is new and its second is a repetition, while
    // beta's only copy matches alpha and so repeats across files. The weighted total is 6 + 0.3 ×
    // (6 + 6) = 9.6.
    EXPECT_TRUE(text.contains("alpha.txt\n6\n0\n6\nbeta.txt\n0\n6\n0\n")) << text.toStdString();
    // New words at 100%, repetitions of either kind at 30%.
    EXPECT_TRUE(text.endsWith("9.6\n")) << text.toStdString();
}

}  // namespace
