#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "DialogTestSupport.h"
#include "app/Help.h"
#include "app/Version.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/OptionsDlg.h"
#include "app/dialogs/WebAddresses.h"
#include "app/dialogs/YesNoAllDlg.h"
#include "app/widgets/HyperlinkLabel.h"
#include "support/FakeOfficeSuite.h"
#include "support/TestEnvironment.h"

namespace {

template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// ---- Options

class OptionsDlgTest : public QtWidgetTest {
protected:
    int StoredInt(const char* name) { return environment.settings.GetProfileInt("", name, -1); }

    CTestEnvironment environment;
};

TEST_F(OptionsDlgTest, FreshProfileShowsTheDefaults) {
    COptionsDlg dialog(environment.ui);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "includeObjects")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "withSpaces")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "charactersPerLine")->text(), "55");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "clipboardWords")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "clipboardCharacters")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "clipboardLines")->isChecked());
}

TEST_F(OptionsDlgTest, OkWritesEverySettingAndTheCache) {
    environment.settings.WriteProfileInt("", settings::kClipboardWords, 2);  // any nonzero value is true
    COptionsDlg dialog(environment.ui);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "clipboardWords")->isChecked());
    Child<QCheckBox>(dialog, "includeObjects")->setChecked(false);
    Child<QCheckBox>(dialog, "withSpaces")->setChecked(true);
    Child<QCheckBox>(dialog, "clipboardLines")->setChecked(false);
    Child<QLineEdit>(dialog, "charactersPerLine")->setText(QStringLiteral("60"));

    dialog.accept();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredInt(settings::kIncludeObjects), 0);
    EXPECT_EQ(StoredInt(settings::kClipboardWords), 1);
    EXPECT_EQ(StoredInt(settings::kClipboardCharacters), 1);
    EXPECT_EQ(StoredInt(settings::kClipboardLines), 0);
    EXPECT_EQ(StoredInt(settings::kCharactersWithSpaces), 1);
    EXPECT_EQ(StoredInt(settings::kCharactersPerLine), 60);
    EXPECT_TRUE(CachedCharactersWithSpaces());
    EXPECT_EQ(CachedCharactersPerLine(), 60u);
    EXPECT_TRUE(environment.ui.messages.empty());
}

TEST_F(OptionsDlgTest, CharactersPerLineMustBeFromOneTo999) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"0", false}, {"1000", false}, {"-5", false}, {"abc", false}, {"", false}, {"1", true}, {"999", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        environment.settings.Clear();
        environment.ui.messages.clear();
        COptionsDlg dialog(environment.ui);
        dialog.show();
        Child<QLineEdit>(dialog, "charactersPerLine")->setText(QLatin1String(c.text));
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(environment.ui.messages.size(), c.accepted ? 0u : 1u);
        // A refused value stops OK before anything is written.
        EXPECT_EQ(environment.settings.Has("", settings::kIncludeObjects), c.accepted);
    }
}

TEST_F(OptionsDlgTest, FailedWriteKeepsTheDialogOpen) {
    environment.settings.SetReadOnly(true);
    COptionsDlg dialog(environment.ui);
    dialog.show();
    Child<QLineEdit>(dialog, "charactersPerLine")->setText(QStringLiteral("70"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The value for key 'Include Objects' could not be saved in the registry.");
    EXPECT_EQ(CachedCharactersPerLine(), settings::kDefaultCharactersPerLine);

    environment.settings.SetReadOnly(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CachedCharactersPerLine(), 70u);
}

// ---- The four-way question

class YesNoAllDlgTest : public QtWidgetTest {};

// exec() with an action run once the dialog is up.
int AnswerWith(CYesNoAllDlg& dialog, const std::function<void()>& action) {
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

QPushButton* ButtonCalled(QDialog& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

TEST_F(YesNoAllDlgTest, ReturnsTheCodeOfEachAnswer) {
    const struct {
        const char* button;
        int code;
    } cases[] = {{"Yes", 1}, {"No", 2}, {"Yes to All", 1000}, {"No to All", 1001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        CYesNoAllDlg dialog(QStringLiteral("Add contents of the folder '/tmp/a'?"), QStringLiteral("Lexitally"));
        EXPECT_EQ(AnswerWith(dialog, [&] { ButtonCalled(dialog, QLatin1String(c.button))->click(); }), c.code);
    }
}

TEST_F(YesNoAllDlgTest, EscapeAndTheCloseBoxAnswerNo) {
    CYesNoAllDlg escaped(QStringLiteral("?"), QStringLiteral("Lexitally"));
    EXPECT_EQ(AnswerWith(escaped, [&] { PressKey(&escaped, Qt::Key_Escape); }), CYesNoAllDlg::No);
    CYesNoAllDlg closed(QStringLiteral("?"), QStringLiteral("Lexitally"));
    EXPECT_EQ(AnswerWith(closed, [&] { closed.close(); }), CYesNoAllDlg::No);
}

TEST_F(YesNoAllDlgTest, ShowsQuestionAndTitle) {
    CYesNoAllDlg dialog(QStringLiteral("Add contents of the folder '<b>x</b>'?"), QStringLiteral("Lexitally Pro"));
    EXPECT_EQ(dialog.windowTitle(), "Lexitally Pro");
    auto* question = Child<QLabel>(dialog, "question");
    EXPECT_EQ(question->text(), "Add contents of the folder '<b>x</b>'?");
    EXPECT_EQ(question->textFormat(), Qt::PlainText);
}

// ---- About boxes and their links

class AboutDlgTest : public QtWidgetTest {};

std::vector<QString> LabelTexts(QWidget& dialog) {
    std::vector<QString> texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text());
    return texts;
}

bool Shows(QWidget& dialog, const QString& text) {
    const auto texts = LabelTexts(dialog);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(AboutDlgTest, EachEditionShowsItsNameAndTheVersion) {
    const struct {
        Edition edition;
        const char* caption;
        const char* title;
    } cases[] = {{Edition::Standard, "About Lexitally", "Lexitally"},
                 {Edition::Professional, "About Lexitally", "Lexitally Pro"},
                 {Edition::QuoteService, "Verbalis Quotera", "Verbalis Quotera"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CAboutDlg dialog(CEditionProfile(c.edition));
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(Child<QLabel>(dialog, "title")->text(), c.title);
        EXPECT_EQ(Child<QLabel>(dialog, "version")->text(), GetVersionText(false));
    }
}

TEST_F(AboutDlgTest, QuoteServiceBoxNamesTheMakerAndTheHelpPage) {
    CAboutDlg dialog(CEditionProfile(Edition::QuoteService));
    EXPECT_TRUE(Shows(dialog, QStringLiteral("Based on Lexitally technology")));
    auto* poweredBy = Child<CHyperlinkStatic>(dialog, "productLink");
    EXPECT_EQ(poweredBy->text(), "Powered by Northgate Software");
    EXPECT_EQ(poweredBy->Target(), web::kProductPage);
    EXPECT_EQ(Child<CHyperlinkStatic>(dialog, "makerLink")->Target(), web::kMakerHomePage);
    EXPECT_EQ(Child<CHyperlinkStatic>(dialog, "quoteHelpLink")->Target(), web::kQuoteServiceHelpPage);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(AboutDlgTest, LinkOpensItsAddressWhenReleasedOverIt) {
    COpenedUrls opened({"https", "mailto"});
    CAboutDlg dialog(CEditionProfile(Edition::Standard));
    auto* link = Child<CHyperlinkStatic>(dialog, "productLink");
    EXPECT_EQ(link->TextColor(), QColor(CHyperlinkStatic::kLinkColor));
    EXPECT_TRUE(link->font().underline());

    const QPoint inside(2, 2);
    SendMouse(link, QEvent::MouseButtonPress, inside);
    EXPECT_EQ(link->TextColor(), QColor(CHyperlinkStatic::kPressedColor));
    SendMouse(link, QEvent::MouseButtonRelease, QPoint(-20, -20));
    EXPECT_EQ(link->TextColor(), QColor(CHyperlinkStatic::kLinkColor));
    EXPECT_TRUE(opened.Last().isEmpty());

    SendMouse(link, QEvent::MouseButtonPress, inside);
    SendMouse(link, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(opened.Last(), QUrl(QLatin1String(web::kProductPage)));

    auto* mail = Child<CHyperlinkStatic>(dialog, "supportLink");
    SendMouse(mail, QEvent::MouseButtonPress, inside);
    SendMouse(mail, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(opened.Last(), QUrl(QStringLiteral("mailto:") + QLatin1String(web::kSupportMail)));
}

// ---- Help

class HelpTest : public QtWidgetTest {
protected:
    CTestEnvironment environment;
    QTemporaryDir folder;
};

TEST_F(HelpTest, OpensTheManualOrSaysWhereItWasLookedFor) {
    COpenedUrls opened({"file"});
    const QString missing = folder.filePath(QStringLiteral("help/index.html"));
    ShowHelp(environment.ui, missing);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "Help is not available as the help file '" + missing.toStdString() + "' cannot be found.");
    EXPECT_TRUE(opened.Last().isEmpty());

    QDir(folder.path()).mkdir(QStringLiteral("help"));
    QFile manual(missing);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    ShowHelp(environment.ui, missing);
    EXPECT_EQ(opened.Last(), QUrl::fromLocalFile(missing));
    EXPECT_EQ(environment.ui.messages.size(), 1u);
}

}  // namespace

namespace {

TEST_F(HelpTest, SaysSoWhenNoBrowserCanBeStarted) {
    QDir(folder.path()).mkdir(QStringLiteral("help"));
    const QString manual = folder.filePath(QStringLiteral("help/index.html"));
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CScopedPath noPrograms(folder.path().toStdString());  // no xdg-open, no browser
    ShowHelp(environment.ui, manual);
    ASSERT_EQ(environment.ui.messages.size(), 1u);
    EXPECT_EQ(environment.ui.messages[0].text,
              "The manual '" + manual.toStdString() + "' could not be shown: no web browser could be started.");
}

}  // namespace
