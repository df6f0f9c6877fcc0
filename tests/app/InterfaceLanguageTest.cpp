#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "DialogTestSupport.h"
#include "app/InterfaceLanguage.h"
#include "app/LexitallyApp.h"
#include "app/MainFrame.h"
#include "app/dialogs/TipDlg.h"
#include "core/Exceptions.h"
#include "core/Strings.h"
#include "office/automation/EngineSupport.h"
#include "document/LexitallyDoc.h"
#include "support/TestEnvironment.h"

namespace {

// The program's folder in the build, where its strings files and manual are copied.
QString ProgramFolder() { return QFileInfo(QString::fromLocal8Bit(LEXITALLY_BINARY_PATH)).absolutePath() + "/"; }

class InterfaceLanguageTest : public QtWidgetTest {
protected:
    ~InterfaceLanguageTest() override { ClearStringOverrides(); }

    CTestEnvironment environment;
};

// The window as the program makes it: the language first, then its texts, then the window.
TEST_F(InterfaceLanguageTest, WindowAndDialogsSpeakTheLocalesLanguageOrEnglish) {
    const struct {
        QLocale locale;
        const char* language;
        QStringList menus;
        const char* addCommand;
        const char* addPrompt;
        const char* tipTitle;
        const char* tipText;  // from the numbered texts: no tips file
        const char* manual;
        const char* encryptedReason;
        const char* printedTitle;  // of the printed file list
    } cases[] = {
        {GermanLocale(),
         "de",
         {"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras", "&Hilfe"},
         "&Hinzufügen...",
         "Dateien zur Dateiliste hinzufügen",
         "Tipp des Tages",
         "Die Tippdatei ist im vorgesehenen Ordner nicht vorhanden",
         "help/de/index.html",
         "Das Dokument ist verschlüsselt",
         "Dateiliste"},
        {QLocale(QLocale::German, QLocale::Switzerland),
         "de",
         {"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras", "&Hilfe"},
         "&Hinzufügen...",
         "Dateien zur Dateiliste hinzufügen",
         "Tipp des Tages",
         "Die Tippdatei ist im vorgesehenen Ordner nicht vorhanden",
         "help/de/index.html",
         "Das Dokument ist verschlüsselt",
         "Dateiliste"},
        {QLocale(QLocale::Swahili, QLocale::Kenya),
         "",
         {"&File", "&Edit", "&View", "&Tools", "&Help"},
         "&Add...",
         "Add file(s) to the file list",
         "Tip of the Day",
         "Tips file does not exist in the prescribed directory",
         "help/index.html",
         "The document is encrypted",
         "File list"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.locale.name().toStdString());
        CInterfaceLanguage language(test.locale);
        EXPECT_EQ(language.Language(), test.language);
        if (!language.StringsFileName().isEmpty())
            LoadStringOverrides((ProgramFolder() + language.StringsFileName()).toStdString());
        const ProgramContext context = MakeProgramContext(ProgramFolder(), "lexitally", language.Language());
        EXPECT_TRUE(context.helpFilePath.endsWith(test.manual)) << context.helpFilePath.toStdString();
        EXPECT_TRUE(QFileInfo::exists(context.helpFilePath));

        CLexitallyDoc document;
        CMainFrame frame(context, document);
        QStringList menus;
        for (const QAction* menu : frame.menuBar()->actions()) menus << menu->text();
        EXPECT_EQ(menus, test.menus);
        const QAction* add = frame.menuBar()->actions().front()->menu()->actions().front();
        EXPECT_EQ(add->text(), test.addCommand);
        EXPECT_EQ(add->statusTip(), test.addPrompt);

        CTipDlg tip(ProgramFolder() + "no-tips.txt");
        EXPECT_EQ(tip.windowTitle(), test.tipTitle);
        EXPECT_EQ(tip.findChild<QLabel*>(QStringLiteral("tipText"))->text(), test.tipText);

        // The office engine's reasons reach the list in the window's language.
        try {
            office::automation::ThrowDispatchError("The document is encrypted.");
        } catch (const CDispatchException& error) {
            EXPECT_EQ(error.Description(), test.encryptedReason);
        }
        EXPECT_EQ(QCoreApplication::translate("CFileListPrinter", "File list"), test.printedTitle);
        ClearStringOverrides();
    }
}

TEST_F(InterfaceLanguageTest, EveryGermanTextTakesTheArgumentsOfTheTextItReplaces) {
    QFile file(ProgramFolder() + "strings-de.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const int lines = QString::fromUtf8(file.readAll()).count(QLatin1Char('\n'));
    // A text whose printf conversions differ from the English one is refused.
    EXPECT_EQ(LoadStringOverrides(file.fileName().toStdString()), lines);
    EXPECT_EQ(FormatString(IDS_STATUS_TOTALS, "1", "2", "3", 4), "Summen: Wörter 1  Zeichen 2  Zeilen 3  Dateien 4");
}

}  // namespace
