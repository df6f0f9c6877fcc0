#include <gtest/gtest.h>

#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "reports/ReportValues.h"

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

class ReportValuesTest : public ::testing::Test {
protected:
    ReportValuesTest() { SetNumberLocale(kEnglish); }
    ~ReportValuesTest() override { SetNumberLocale(kEnglish); }
};

TEST_F(ReportValuesTest, NoteValueIsTheTextAfterTheKeysEqualsSignUpToTheLineEnd) {
    struct Case {
        const char* notes;
        const char* key;
        const char* value;
    } const cases[] = {
        {"WordRate=0,12\r\nLineRate=1.5", "WordRate", "0,12"},
        {"WordRate=0,12\r\nLineRate=1.5", "LineRate", "1.5"},
        {"Customer since 2019\r\nWordRate =   0.09\r\n", "WordRate", "0.09"},
        {"LineRate=2", "WordRate", ""},
        {"see WordRate", "WordRate", "WordRate"},  // no "=": from the key to the end
        {"wordrate=3", "WordRate", ""},            // the key's case counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetNoteValue(QString::fromLatin1(c.key), QString::fromLatin1(c.notes)), QString::fromLatin1(c.value))
            << c.notes << " / " << c.key;
    }
}

TEST_F(ReportValuesTest, CustomerRatesAboveZeroReplaceTheStoredOnesInTheUsersFormat) {
    SetNumberLocale(kGerman);
    Rates rates;
    rates.wordRate = 0.2;
    rates.characterRate = 0.03;
    rates.lineRate = 1.1;
    ApplyCustomerRates(QStringLiteral("WordRate=0,12\r\nCharacterRate=0\r\nLineRate=viel"), rates);
    EXPECT_DOUBLE_EQ(rates.wordRate, 0.12);
    EXPECT_DOUBLE_EQ(rates.characterRate, 0.03);  // 0 keeps the stored rate
    EXPECT_DOUBLE_EQ(rates.lineRate, 1.1);        // so does a text that is no number
}

TEST_F(ReportValuesTest, CostsArePricedPerThousandWordsAndPerLine) {
    CFileEntry file("/jobs/manual.docx");
    file.mainCounts.Set(1000, 5500, 6500, 0, 0, 0);
    Rates rates;
    rates.wordRate = 8.5;
    rates.lineRate = 1.2;
    const QHash<QString, QString> values = FileValues(file, rates);
    EXPECT_EQ(values.value("Filename"), "manual.docx");
    EXPECT_EQ(values.value("FileWordCount"), "1,000");
    EXPECT_EQ(values.value("FileWordCost"), "8.50");
    EXPECT_EQ(values.value("FileLineCount"), "100");
    EXPECT_EQ(values.value("FileLineCost"), "120.00");
    EXPECT_EQ(values.value("FileCharacterCost"), "0.00");

    const QHash<QString, QString> totals = TotalValues(FileListTotals{}, rates);
    EXPECT_EQ(totals.value("TotalWordCount"), "0");
    EXPECT_EQ(totals.value("TotalLineCost"), "0.00");
    EXPECT_EQ(RateValues(rates).value("WordRate"), "8.50");
}

TEST_F(ReportValuesTest, AddressFieldsAreFoundByThePropertyIdentifierWhateverItsType) {
    EXPECT_EQ(report_fields::PropertyTagToFieldName(0x3001001E), "DisplayName");
    EXPECT_EQ(report_fields::PropertyTagToFieldName(0x3A27001F), "Locality");
    EXPECT_EQ(report_fields::PropertyTagToFieldName(0x3A5E001E), "HomeAddressPostOfficeBox");
    EXPECT_FALSE(report_fields::PropertyTagToFieldName(kNotesTag));
    EXPECT_FALSE(report_fields::PropertyTagToFieldName(0x3A56101E));
    EXPECT_FALSE(report_fields::PropertyTagToFieldName(0x12340003));

    const QHash<QString, QString> values =
        AddressValues({{0x3A16001E, QStringLiteral("Acme Ltd")}, {kNotesTag, QStringLiteral("WordRate=1")}});
    EXPECT_EQ(values, (QHash<QString, QString>{{"CompanyName", "Acme Ltd"}}));
}

}  // namespace
