/*
 * Builds a document of three files whose counts pass 32 bits, then checks that the full 64-bit
 * numbers reach every output: the per-file accessors, the totals, the cost, the report values, the
 * clipboard text, and the table, CSV and JSON outputs. The fixture fills the document once. The
 * test then switches the number locale between US English and German and evaluates every case
 * again, so grouped text must follow the locale while CSV and JSON stay plain.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "cli/ListPrinter.h"
#include "core/CountingContext.h"
#include "core/NumberFormat.h"
#include "document/FileListText.h"
#include "document/LexitallyDoc.h"
#include "document/Rates.h"
#include "reports/ReportValues.h"
#include "support/TestEnvironment.h"

namespace {

// Each part fits in 32 bits; the sums of parts, of body and objects, and of files do not.
CCounts Part() {
    // Set takes words, characters, characters with spaces and then three further counters, so a
    // part holds 3e9 words and 4e9 characters without spaces.
    CCounts part;
    part.Set(3'000'000'000u, 4'000'000'000u, 4'200'000'000u, 0, 0, 0);
    return part;
}

class LargeCountsTest : public ::testing::Test {
protected:
    // Each file gets two parts in its main counts and one in its object counts. That gives 6e9 +
    // 3e9 = 9e9 words and 8e9 + 4e9 = 12e9 characters per file, and three times that in the
    // totals.
    LargeCountsTest() {
        SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        rates.wordRate = 8.5;
        rates.characterRate = 1.25;
        rates.lineRate = 1.1;
        for (const char* name : {"/jobs/a.docx", "/jobs/b.docx", "/jobs/c.docx"}) {
            auto entry = std::make_unique<CFileEntry>(name);
            entry->mainCounts.Add(Part());
            entry->mainCounts.Add(Part());
            entry->objectCounts = Part();
            document.FileCounted(std::move(entry));
        }
    }
    // Puts the system locale back so the English locale set above does not carry into later tests.
    ~LargeCountsTest() override { SetNumberLocale(QLocale::system()); }

    // a.docx is added first, so it sits at position 0 of the list.
    const CFileEntry& First() const { return document.GetList().At(0); }

    // Declared before the document, so it is constructed first and destroyed last.
    CTestEnvironment environment;
    CLexitallyDoc document;
    Rates rates;
};

}  // namespace

TEST_F(LargeCountsTest, CountsPastFourBillionSurviveFromThePartsToEveryOutput) {
    const CFileEntry& a = First();
    EXPECT_EQ(a.mainCounts.words, 6'000'000'000u);
    EXPECT_EQ(a.mainCounts.charactersWithSpaces, 8'400'000'000u);
    EXPECT_EQ(a.GetWords(), 9'000'000'000u);
    EXPECT_EQ(a.GetCharacters(), 12'000'000'000u);
    EXPECT_EQ(a.GetStandardLines(), 218'181'818u);  // 12e9 / 55
    const FileListTotals totals = document.GetTotals();
    EXPECT_EQ(totals.words, 27'000'000'000u);
    EXPECT_EQ(totals.characters, 36'000'000'000u);
    // This is three times the per-file 218,181,818. Dividing the 36e9 total characters by 55 would
    // instead round to 654,545,455.
    EXPECT_EQ(totals.standardLines, 654'545'454u);
    EXPECT_EQ(totals.files, 3u);
    // The rate is per thousand words: 27e9 / 1000 × 8.5 = 229,500,000. In the same way, 9e9 words
    // give 76,500,000 and 36e9 characters at 1.25 give 45,000,000 below.
    EXPECT_DOUBLE_EQ(CostOf(totals.words, rates.wordRate, RateUnit::Words), 229'500'000.0);

    const auto fileValue = [&](const char* field) { return FileValues(a, rates).value(field); };
    const auto totalValue = [&](const char* field) { return TotalValues(totals, rates).value(field); };
    // The cases call these again after every locale switch, so each text is built with the locale
    // in force at that moment.
    const auto output = [&](OutputFormat format) { return FormatFileList(document, format, CountingSettings()); };
    struct Case {
        const char* what;
        std::function<QString()> text;
        const char* english;
        const char* german;
    } const cases[] = {
        {"count", [&] { return FormatCount(totals.characters); }, "36,000,000,000", "36.000.000.000"},
        {"money", [&] { return FormatMoney(CostOf(totals.words, rates.wordRate, RateUnit::Words), true); },
         "229,500,000.00", "229.500.000,00"},
        {"file words", [&] { return fileValue("FileWordCount"); }, "9,000,000,000", "9.000.000.000"},
        {"file word cost", [&] { return fileValue("FileWordCost"); }, "76,500,000.00", "76.500.000,00"},
        {"total characters", [&] { return totalValue("TotalCharacterCount"); }, "36,000,000,000", "36.000.000.000"},
        {"total character cost", [&] { return totalValue("TotalCharacterCost"); }, "45,000,000.00", "45.000.000,00"},
        {"total lines", [&] { return totalValue("TotalLineCount"); }, "654,545,454", "654.545.454"},
        {"clipboard row", [&] { return BuildFileListText(document).section(QStringLiteral("\r\n"), 1, 1); },
         "9,000,000,000\t12,000,000,000\t218,181,818\ta.docx", "9.000.000.000\t12.000.000.000\t218.181.818\ta.docx"},
        {"clipboard totals", [&] { return BuildFileListText(document).section(QStringLiteral("\r\n"), 4, 6); },
         "Total Words 27,000,000,000\r\nTotal Characters 36,000,000,000\r\nTotal Lines 654,545,454",
         "Total Words 27.000.000.000\r\nTotal Characters 36.000.000.000\r\nTotal Lines 654.545.454"},
        {"table totals", [&] { return output(OutputFormat::Table).section(QLatin1Char('\n'), -2, -2); },
         "Total (3 files)  27,000,000,000  36,000,000,000  654,545,454",
         "Total (3 files)  27.000.000.000  36.000.000.000  654.545.454"},
        // Machine-readable output does not follow the locale.
        {"csv row", [&] { return output(OutputFormat::Csv).section(QStringLiteral("\r\n"), 1, 1); },
         "a.docx,9000000000,12000000000,218181818,/jobs/,no,yes,55",
         "a.docx,9000000000,12000000000,218181818,/jobs/,no,yes,55"},
    };
    // German groups with points and writes decimals after a comma, so every grouped case carries a
    // second expected form.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SetNumberLocale(locale);
        const bool english = locale.language() == QLocale::English;
        for (const Case& c : cases) EXPECT_EQ(c.text(), english ? c.english : c.german) << c.what;
    }

    // toInteger reads a 64-bit integer, so a value above 2^32 that was written in full compares
    // equal here.
    const QJsonObject json = QJsonDocument::fromJson(output(OutputFormat::Json).toUtf8()).object();
    EXPECT_EQ(json["files"].toArray().at(0)["characters"].toInteger(), 12'000'000'000);
    EXPECT_EQ(json["totals"]["words"].toInteger(), 27'000'000'000);
    EXPECT_EQ(json["totals"]["lines"].toInteger(), 654'545'454);
}
