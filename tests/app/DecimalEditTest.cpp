#include <QClipboard>

#include "app/widgets/DecimalEdit.h"
#include "DialogTestSupport.h"

namespace {

class DecimalEditTest : public QtWidgetTest {
protected:
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        edit.paste();
    }

    CDecimalEdit edit;
};

struct TypingCase {
    const char* why;
    bool german;
    const char* typed;
    const char* shown;
    double value;
};

const TypingCase kTypingCases[] = {
    {"a decimal in English", false, "12.5", "12.5", 12.5},
    {"a full stop is refused where the comma separates", true, "12.5", "125", 125},
    {"the comma is the German separator", true, "12,5", "12,5", 12.5},
    {"a comma is refused in English", false, "12,5", "125", 125},
    {"a lone minus sign is no number", false, "-", "", 0},
    {"a leading blank is no number", false, " 7", "7", 7},
    {"the exponent is refused when typed", false, "1e5", "15", 15},
    {"letters are refused", false, "x9y", "9", 9},
};

TEST_F(DecimalEditTest, TypedCharactersThatLeaveNoNumberAreUndone) {
    for (const auto& c : kTypingCases) {
        SCOPED_TRACE(c.why);
        SetNumberLocale(c.german ? GermanLocale() : EnglishLocale());
        edit.clear();
        TypeText(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(edit.GetValue(), c.value);
    }
}

TEST_F(DecimalEditTest, PastedTextIsTakenWholeOrNotAtAll) {
    Paste(QStringLiteral("1e5"));
    EXPECT_EQ(edit.text(), "1e5");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 100000);

    edit.setText(QStringLiteral("3.5"));
    edit.selectAll();
    Paste(QStringLiteral("1e999"));  // overflows a double
    EXPECT_EQ(edit.text(), "3.5");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 3.5);
    Paste(QStringLiteral("12 apples"));
    EXPECT_EQ(edit.text(), "3.5");
}

TEST_F(DecimalEditTest, RefusedEditKeepsTheSelection) {
    edit.setText(QStringLiteral("12.34"));
    edit.setSelection(1, 3);
    TypeText(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), "12.34");
    EXPECT_EQ(edit.selectedText(), "2.3");

    PressKey(&edit, Qt::Key_Backspace);  // "1" + "4" is still a number
    EXPECT_EQ(edit.text(), "14");
}

TEST_F(DecimalEditTest, EmptyBoxIsZero) {
    edit.setText(QStringLiteral("8"));
    PressKey(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 0);
}

}  // namespace
