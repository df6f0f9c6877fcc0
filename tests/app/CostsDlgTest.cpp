#include <QLabel>

#include "DialogTestSupport.h"
#include "app/dialogs/CostsDlg.h"
#include "app/widgets/DecimalEdit.h"
#include "support/TestEnvironment.h"

namespace {

class CostsDlgTest : public QtWidgetTest {
protected:
    std::string Stored(const char* name) { return environment.settings.GetProfileString("", name, "missing"); }
    static CDecimalEdit* Rate(QWidget& dialog, const char* name) {
        return dialog.findChild<CDecimalEdit*>(QLatin1String(name) + QLatin1String("Rate"));
    }
    static QString Cost(QWidget& dialog, const char* name) {
        return dialog.findChild<QLabel*>(QLatin1String(name) + QLatin1String("Cost"))->text();
    }

    CTestEnvironment environment;
};

TEST_F(CostsDlgTest, NoStoredRatesCostNothing) {
    CCostsDlg dialog(0, 0, 0);
    EXPECT_EQ(dialog.windowTitle(), "Calculate costs");
    for (const char* unit : {"word", "character", "line"}) EXPECT_EQ(Rate(dialog, unit)->text(), "0.00") << unit;
    EXPECT_EQ(Cost(dialog, "word"), "0 words costs 0.00");
    EXPECT_EQ(Cost(dialog, "character"), "0 characters costs 0.00");
    EXPECT_EQ(Cost(dialog, "line"), "0 lines costs 0.00");
}

TEST_F(CostsDlgTest, CostFollowsTheRateAsItIsTyped) {
    CCostsDlg dialog(1234, 3000000000u, 56);
    Rate(dialog, "word")->setText(QStringLiteral("10"));
    Rate(dialog, "character")->setText(QStringLiteral("1"));
    Rate(dialog, "line")->setText(QStringLiteral("1.5"));
    EXPECT_EQ(Cost(dialog, "word"), "1,234 words costs 12.34");
    EXPECT_EQ(Cost(dialog, "character"), "3,000,000,000 characters costs 3,000,000.00");
    EXPECT_EQ(Cost(dialog, "line"), "56 lines costs 84.00");

    Rate(dialog, "line")->clear();
    EXPECT_EQ(Cost(dialog, "line"), "56 lines costs 0.00");
}

TEST_F(CostsDlgTest, OkStoresTheRatesAsShown) {
    environment.settings.WriteProfileString("", settings::kWordRate, "12.3456");
    environment.settings.WriteProfileString("", settings::kLinesRate, "-2");
    CCostsDlg dialog(1000, 0, 3, QStringLiteral("The word rate is zero. Enter a rate..."));
    EXPECT_EQ(dialog.windowTitle(), "The word rate is zero. Enter a rate...");
    EXPECT_EQ(Rate(dialog, "word")->text(), "12.35");
    EXPECT_EQ(Cost(dialog, "line"), "3 lines costs -6.00");
    Rate(dialog, "character")->setText(QStringLiteral("7.5"));
    dialog.accept();
    EXPECT_EQ(Stored(settings::kWordRate), "12.3500");
    EXPECT_EQ(Stored(settings::kCharactersRate), "7.5000");
    EXPECT_EQ(Stored(settings::kLinesRate), "-2.0000");
}

TEST_F(CostsDlgTest, CancelKeepsTheStoredRates) {
    environment.settings.WriteProfileString("", settings::kWordRate, "12.3456");
    CCostsDlg dialog(1, 1, 1);
    Rate(dialog, "word")->setText(QStringLiteral("99"));
    dialog.reject();
    EXPECT_EQ(Stored(settings::kWordRate), "12.3456");
    EXPECT_EQ(Stored(settings::kCharactersRate), "missing");
}

TEST_F(CostsDlgTest, GermanLocaleShowsCommaAndPointGrouping) {
    SetNumberLocale(GermanLocale());
    environment.settings.WriteProfileString("", settings::kWordRate, "10");
    CCostsDlg dialog(1234, 0, 0);
    EXPECT_EQ(Rate(dialog, "word")->text(), "10,00");
    EXPECT_EQ(Cost(dialog, "word"), "1.234 words costs 12,34");
    dialog.accept();
    EXPECT_EQ(Stored(settings::kWordRate), "10.0000");
}

}  // namespace
