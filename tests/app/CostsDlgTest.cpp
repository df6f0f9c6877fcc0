/*
 * Tests the costs dialog, which shows a rate box and a cost line for each of words, characters and
 * lines, reads the rates from the profile settings and writes them back on Ok. Each test has its
 * own CTestEnvironment, so no rate is stored at the start, and Stored reports "missing" for a rate
 * never written. Rates and costs are shown in the locale set by SetNumberLocale, while the tests
 * expect stored rates written with a full stop and four decimals.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "DialogTestSupport.h"
#include "app/dialogs/CostsDlg.h"
#include "app/widgets/DecimalEdit.h"
#include "support/CNumericLocale.h"
#include "support/TestEnvironment.h"

namespace {

class CostsDlgTest : public QtWidgetTest {
protected:
    // The default "missing" tells an absent setting apart from an empty one.
    std::string Stored(const char* name) { return environment.settings.GetProfileString("", name, "missing"); }
    // Boxes are named like "wordRate" and cost labels like "wordCost".
    static CDecimalEdit* Rate(QWidget& dialog, const char* name) {
        return dialog.findChild<CDecimalEdit*>(QLatin1String(name) + QLatin1String("Rate"));
    }
    static QString Cost(QWidget& dialog, const char* name) {
        return dialog.findChild<QLabel*>(QLatin1String(name) + QLatin1String("Cost"))->text();
    }
    static bool OkEnabled(QWidget& dialog) {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
    }

    CTestEnvironment environment;
};

TEST_F(CostsDlgTest, NoStoredRatesCostNothing) {
    // Zero counts and no stored rates show 0.00 everywhere, with plural unit names even for zero.
    CCostsDlg dialog(0, 0, 0);
    EXPECT_EQ(dialog.windowTitle(), "Calculate costs");
    for (const char* unit : {"word", "character", "line"}) EXPECT_EQ(Rate(dialog, unit)->text(), "0.00") << unit;
    EXPECT_EQ(Cost(dialog, "word"), "0 words cost 0.00");
    EXPECT_EQ(Cost(dialog, "character"), "0 characters cost 0.00");
    EXPECT_EQ(Cost(dialog, "line"), "0 lines cost 0.00");
}

TEST_F(CostsDlgTest, CostFollowsTheRateAsItIsTyped) {
    // Word and character rates are per 1000, while the line rate is per line: 1,234 × 10 / 1000 =
    // 12.34, 3,000,000,000 × 1 / 1000 = 3,000,000.00, and 56 × 1.5 = 84.00; the character count
    // exceeds a signed 32-bit int.
    CCostsDlg dialog(1234, 3000000000u, 56);
    Rate(dialog, "word")->setText(QStringLiteral("10"));
    Rate(dialog, "character")->setText(QStringLiteral("1"));
    Rate(dialog, "line")->setText(QStringLiteral("1.5"));
    EXPECT_EQ(Cost(dialog, "word"), "1,234 words cost 12.34");
    EXPECT_EQ(Cost(dialog, "character"), "3,000,000,000 characters cost 3,000,000.00");
    EXPECT_EQ(Cost(dialog, "line"), "56 lines cost 84.00");

    // An empty box counts as rate 0.
    Rate(dialog, "line")->clear();
    EXPECT_EQ(Cost(dialog, "line"), "56 lines cost 0.00");
}

TEST_F(CostsDlgTest, OkStoresTheRatesAsShownWithFourDecimals) {
    environment.settings.WriteProfileString("", settings::kWordRate, "12.3456");
    environment.settings.WriteProfileString("", settings::kLinesRate, "-2");
    // A stored negative rate is loaded as it is: 3 lines × -2 = -6.00; 1,000 words at 12.3456 per
    // 1000 show 12.35. The fourth argument replaces the window title.
    CCostsDlg dialog(1000, 0, 3, QStringLiteral("The word rate is zero. Enter a rate..."));
    EXPECT_EQ(dialog.windowTitle(), "The word rate is zero. Enter a rate...");
    EXPECT_EQ(Rate(dialog, "word")->text(), "12.3456");
    EXPECT_EQ(Cost(dialog, "word"), "1,000 words cost 12.35");
    EXPECT_EQ(Cost(dialog, "line"), "3 lines cost -6.00");
    Rate(dialog, "character")->setText(QStringLiteral("7.5"));
    // Accepting writes every rate, including the untouched ones, with four decimals.
    dialog.accept();
    EXPECT_EQ(Stored(settings::kWordRate), "12.3456");
    EXPECT_EQ(Stored(settings::kCharactersRate), "7.5000");
    EXPECT_EQ(Stored(settings::kLinesRate), "-2.0000");
}

TEST_F(CostsDlgTest, CancelKeepsTheStoredRates) {
    environment.settings.WriteProfileString("", settings::kWordRate, "12.3456");
    CCostsDlg dialog(1, 1, 1);
    Rate(dialog, "word")->setText(QStringLiteral("99"));
    // Reject writes nothing: the typed 99 is lost, and the character rate stays unwritten.
    dialog.reject();
    EXPECT_EQ(Stored(settings::kWordRate), "12.3456");
    EXPECT_EQ(Stored(settings::kCharactersRate), "missing");
}

TEST_F(CostsDlgTest, RatesAndCostsInEnglishGermanAndFrench) {
    struct Case {
        QLocale locale;
        const char16_t* shownRate;  // 0.5
        const char16_t* cost;       // 5,803 lines at 0.5
        // Four digits after a separator cannot be a thousands group, so "1,4567" in English and
        // "1.4567" in German and French are both read as 1.4567.
        const char16_t* typedRate;  // 1.4567, the decimals after the other separator
    } cases[] = {
        {EnglishLocale(), u"0.50", u"5,803 lines cost 2,901.50", u"1,4567"},
        {GermanLocale(), u"0,50", u"5.803 lines cost 2.901,50", u"1.4567"},
        {QLocale(QLocale::French, QLocale::France), u"0,50", u"5\u202F803 lines cost 2\u202F901,50", u"1.4567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        SetNumberLocale(c.locale);
        environment.settings.WriteProfileString("", settings::kLinesRate, "0.5");
        CCostsDlg dialog(0, 0, 5803);
        EXPECT_EQ(Rate(dialog, "line")->text(), QString::fromUtf16(c.shownRate));
        EXPECT_EQ(Cost(dialog, "line"), QString::fromUtf16(c.cost));

        Rate(dialog, "line")->setText(QString::fromUtf16(c.typedRate));
        dialog.accept();
        EXPECT_EQ(Stored(settings::kLinesRate), "1.4567");
        // Reopening reads the stored text back as exactly 1.4567.
        CCostsDlg reopened(0, 0, 1);
        EXPECT_EQ(Rate(reopened, "line")->GetValue(), 1.4567);
    }
}

// The desktop takes LC_NUMERIC from the user's environment; the costs must not follow it.
TEST_F(CostsDlgTest, CostsKeepTheirCentsWhateverTheCLibraryLocale) {
    const CNumericLocale numeric = CNumericLocale::German();
    // Active reports whether the German numeric locale could be set in the C library.
    if (!numeric.Active()) GTEST_SKIP() << "no German locale in the C library";
    SetNumberLocale(GermanLocale());
    environment.settings.WriteProfileString("", settings::kLinesRate, "0.5");
    CCostsDlg dialog(0, 0, 5803);
    EXPECT_EQ(Cost(dialog, "line"), "5.803 lines cost 2.901,50");
    dialog.accept();
    // The stored text keeps its full stop although the C library's decimal separator is now a
    // comma.
    EXPECT_EQ(Stored(settings::kLinesRate), "0.5000");
}

TEST_F(CostsDlgTest, UnclearRateRefusesOkAndSaysWhy) {
    environment.settings.WriteProfileString("", settings::kWordRate, "8");
    CCostsDlg dialog(1000, 0, 0);
    // Cleared first, so the typed text replaces the shown rate instead of adding to it.
    Rate(dialog, "word")->clear();
    TypeText(Rate(dialog, "word"), QStringLiteral("8,234"));
    // In English, "8,234" could mean 8234 or 8.234, so the cost line asks instead of showing a
    // cost; Ok is disabled, and accept() neither closes nor stores.
    EXPECT_EQ(Cost(dialog, "word"), "Unclear: 8234 or 8.234?");
    EXPECT_FALSE(OkEnabled(dialog));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(settings::kWordRate), "8");
    EXPECT_EQ(Rate(dialog, "word")->text(), "8,234");

    // ".5" after the comma settles it as a group separator, giving 8234.5.
    Rate(dialog, "word")->setText(QStringLiteral("8,234.5"));
    EXPECT_TRUE(OkEnabled(dialog));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(settings::kWordRate), "8234.5000");
}

}  // namespace
