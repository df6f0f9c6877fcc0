/*
 * Tests the decimal box used for rates: which typed or pasted text it keeps, how it reads that
 * text under the English and German number locales, and how it reports text it cannot turn into a
 * value. The edit is built for at most 4 decimals, which the cases on a fifth decimal show. In
 * every typing case, GetValue has a value exactly when GetProblem is empty.
 */
#include <QClipboard>

#include "app/widgets/DecimalEdit.h"
#include "DialogTestSupport.h"

namespace {

class DecimalEditTest : public QtWidgetTest {
protected:
    // The paste goes through the clipboard, as a user's would, so the edit's paste rules apply.
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        edit.paste();
    }

    // At most 4 decimals, which GetProblem names as "At most 4 decimals".
    CDecimalEdit edit{4};
};

struct TypingCase {
    const char* why;
    bool german;
    const char* typed;
    const char* shown;
    std::optional<double> value;
};

// A typed character that leaves no possible number is undone: the "e" of "1e5", the letters of
// "x9y" and a leading blank are dropped, while a lone "-" or unclear text is kept because further
// typing can still complete it.
const TypingCase kTypingCases[] = {
    {"a decimal in English", false, "12.5", "12.5", 12.5},
    {"the comma is the German separator", true, "12,5", "12,5", 12.5},
    {"a full stop before one digit is a decimal in German too", true, "12.5", "12.5", 12.5},
    {"a comma before two digits is a decimal in English too", false, "12,50", "12,50", 12.5},
    {"thousands or decimals stays unclear", false, "1,234", "1,234", std::nullopt},
    {"thousands grouped in their places", true, "1.234,50", "1.234,50", 1234.5},
    {"a fifth decimal stays, unclear", false, "1.23456", "1.23456", std::nullopt},
    {"a lone minus sign is no number yet", false, "-", "-", std::nullopt},
    {"a negative number", false, "-3", "-3", -3},
    {"a leading blank is no number", false, " 7", "7", 7},
    {"the exponent is refused", false, "1e5", "15", 15},
    {"letters are refused", false, "x9y", "9", 9},
};

TEST_F(DecimalEditTest, TypedCharactersThatNoNumberHasAreUndone) {
    for (const auto& c : kTypingCases) {
        SCOPED_TRACE(c.why);
        SetNumberLocale(c.german ? GermanLocale() : EnglishLocale());
        edit.clear();
        TypeText(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.GetValue(), c.value);
        EXPECT_EQ(edit.GetProblem().isEmpty(), c.value.has_value());
    }
}

TEST_F(DecimalEditTest, UnclearTextIsMarkedAndSaysWhy) {
    const QColor normal = edit.palette().color(QPalette::Base);
    // Unclear text marks the box three ways: the problem as tooltip, a changed base colour, and no
    // acceptable input.
    TypeText(&edit, QStringLiteral("1,234"));
    EXPECT_EQ(edit.GetProblem(), "Unclear: 1234 or 1.234?");
    EXPECT_EQ(edit.toolTip(), edit.GetProblem());
    EXPECT_NE(edit.palette().color(QPalette::Base), normal);
    EXPECT_FALSE(edit.hasAcceptableInput());

    TypeText(&edit, QStringLiteral(".5"));  // "1,234.5": the comma groups
    EXPECT_EQ(edit.GetValue(), 1234.5);
    EXPECT_EQ(edit.palette().color(QPalette::Base), normal);
    EXPECT_TRUE(edit.toolTip().isEmpty());

    // "1,234.56789" has a fifth decimal.
    TypeText(&edit, QStringLiteral("6789"));
    EXPECT_EQ(edit.GetProblem(), "At most 4 decimals");

    // In German the roles swap: "1.234" is unclear the other way, and a full stop before only two
    // digits fits no reading.
    SetNumberLocale(GermanLocale());
    edit.setText(QStringLiteral("1.234"));
    EXPECT_EQ(edit.GetProblem(), "Unclear: 1234 or 1,234?");
    edit.setText(QStringLiteral("1.23,4"));
    EXPECT_EQ(edit.GetProblem(), "Check the separators");
}

TEST_F(DecimalEditTest, PastedTextIsTakenWholeOrNotAtAll) {
    Paste(QStringLiteral("3.5"));
    EXPECT_EQ(edit.GetValue(), 3.5);
    edit.selectAll();
    // Pasted text is taken whole or not at all: "1e5" and "12 apples" leave "3.5" in place.
    Paste(QStringLiteral("1e5"));
    EXPECT_EQ(edit.text(), "3.5");
    Paste(QStringLiteral("12 apples"));
    EXPECT_EQ(edit.text(), "3.5");

    edit.selectAll();
    // Four hundred nines are all digits, so the text is kept, but it exceeds a double, so there is
    // no value.
    Paste(QString(400, u'9'));  // overflows a double: kept, but no number
    EXPECT_EQ(edit.GetValue(), std::nullopt);
    EXPECT_EQ(edit.GetProblem(), "Too large");
}

TEST_F(DecimalEditTest, RefusedEditKeepsTheSelection) {
    edit.setText(QStringLiteral("12.34"));
    edit.setSelection(1, 3);
    // A refused character keeps both the text and the selection, so Backspace then removes "2.3"
    // and leaves "14".
    TypeText(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), "12.34");
    EXPECT_EQ(edit.selectedText(), "2.3");

    PressKey(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "14");
}

TEST_F(DecimalEditTest, EmptyBoxIsZero) {
    edit.setText(QStringLiteral("8"));
    PressKey(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "");
    // An empty box gives 0.0 rather than no value.
    EXPECT_EQ(edit.GetValue(), 0.0);
}

}  // namespace
