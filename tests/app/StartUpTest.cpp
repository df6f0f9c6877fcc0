/*
 * Checks how the program starts: the edition and application name chosen by the name it was
 * started by, where its help and tips files lie, and which command-line switches turn on
 * automation or a scripted run. ProgramRunTest then starts the built program itself through a link
 * in a temporary folder, with its config and data folders redirected there. Those runs check the
 * exit status, standard error, the screenshots and the settings file the program leaves behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>

#include "app/LexitallyApp.h"
#include "FrameFixture.h"
#include "app/StartOptions.h"
#include "app/DisplayCheck.h"
#include "support/TestEnvironment.h"

TEST(StartUpTest, EditionFollowsTheNameTheProgramWasStartedBy) {
    // Each case pairs the name the program is started by with the edition and application name
    // that name must select.
    struct Case {
        const char* argv0;
        Edition edition;
        const char* applicationName;
    };
    // The name matches whatever its case, with any folder and .exe ending dropped; a name with
    // more added, such as lexitallypro2, or an unknown name falls back to the standard edition.
    const Case cases[] = {
        {"lexitally", Edition::Standard, "Lexitally"},
        {"LexitallyPro", Edition::Professional, "Lexitally Pro"},
        {"lexitallyPRO", Edition::Professional, "Lexitally Pro"},
        {"QUOTERA", Edition::QuoteService, "Verbalis Quotera"},
        {"/usr/bin/lexitallypro", Edition::Professional, "Lexitally Pro"},
        {"./quotera.exe", Edition::QuoteService, "Verbalis Quotera"},
        {"lexitallypro2", Edition::Standard, "Lexitally"},
        {"other", Edition::Standard, "Lexitally"},
    };
    for (const Case& test : cases) {
        const ProgramContext context = MakeProgramContext("/opt/lexitally", test.argv0);
        // Streaming argv0 names the failing case in the message, since the loop checks all eight
        // cases in one test.
        EXPECT_EQ(context.profile.GetEdition(), test.edition) << test.argv0;
        EXPECT_EQ(context.profile.ApplicationName(), test.applicationName) << test.argv0;
    }
    const ProgramContext context = MakeProgramContext("/opt/lexitally", "lexitally");
    // The program folder is given without a trailing slash but stored with one, and the help and
    // tips paths are built on it.
    EXPECT_EQ(context.programFolder, "/opt/lexitally/");
    EXPECT_EQ(context.helpFilePath, "/opt/lexitally/help/index.html");
    EXPECT_EQ(context.TipsFilePath(), "/opt/lexitally/tips.txt");
}

TEST(StartUpTest, AutomationSwitchesAndScriptOptions) {
    // Automation is switched on by either switch with a dash or a slash before it, in any case;
    // without that prefix, as with Embedding, it does not count.
    EXPECT_TRUE(ParseStartOptions({"-Embedding"}).automation);
    EXPECT_TRUE(ParseStartOptions({"/automation"}).automation);
    EXPECT_FALSE(ParseStartOptions({"Embedding"}).automation);
    // The value after = is kept whole, space included; any script option makes Scripted() true,
    // and no options leave it false.
    const StartOptions options = ParseStartOptions({"--x-add-folder=/tmp/a b", "--x-quit"});
    EXPECT_EQ(options.addFolder, "/tmp/a b");
    EXPECT_TRUE(options.quitAfterAdding);
    EXPECT_TRUE(options.Scripted());
    EXPECT_FALSE(ParseStartOptions({}).Scripted());
}

TEST(StartUpTest, AutomationSwitchesAnywhereAndUnknownArgumentsLeaveTheScriptOptions) {
    // Switches are found anywhere among the arguments, and unknown options and plain file names
    // between them do not stop the script options after them from being read.
    const StartOptions options = ParseStartOptions(
        {"/Automation", "--x-screenshots=/tmp/shots", "--unknown", "file.txt", "-EMBEDDING", "--x-quit"});
    EXPECT_TRUE(options.automation);
    EXPECT_EQ(options.screenshotFolder, "/tmp/shots");
    EXPECT_TRUE(options.quitAfterAdding);
    // A switch with a value attached does not match, so automation stays off.
    EXPECT_FALSE(ParseStartOptions({"--x-quit", "/Automation=1"}).automation);
}

// The real program, started by another name through a link, in a settings folder of its own.
class ProgramRunTest : public ::testing::Test {
protected:
    ProgramRunTest() { TestApplication(); }

    // The macro names the built program, and the path is converted from the local 8-bit encoding.
    static QString ProgramPath() { return QString::fromLocal8Bit(LEXITALLY_BINARY_PATH); }

    // Without a display, the variables that name one are removed instead of choosing offscreen.
    int Run(const QString& name, const QStringList& arguments, QString* errors = nullptr, bool display = true) {
        // The link carries the name under test, so the program's argv0 selects the edition while
        // the same binary runs.
        const QString link = QString::fromStdString(dir.Path()) + "/" + name;
        // When an earlier call in the same test already made this link, QFile::link fails and
        // leaves the existing link, which still points at the program.
        QFile::link(ProgramPath(), link);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Settings go under the temporary folder, so each run starts with none stored and leaves
        // the user's own untouched.
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path("config")));
        // The Pro edition lists the report templates of the data folder: none of the user's.
        environment.insert("XDG_DATA_HOME", QString::fromStdString(dir.Path("data")));
        // All three are removed first so that no display of the machine running the tests reaches
        // the run; offscreen is then set only when a display is wanted.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
        if (display) environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(link, arguments);
        // A run not finished within 60 seconds returns -1 and leaves errors unread.
        if (!program.waitForFinished(60000)) return -1;
        if (errors) *errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

    CTempDir dir;
};

TEST_F(ProgramRunTest, AutomationStartShowsNothingAndEnds) {
    QString errors;
    // Automation alone must end with status 0 and, with no screenshot option given, create no
    // shots folder.
    EXPECT_EQ(Run("lexitally", {"-Automation"}, &errors), 0);
    EXPECT_FALSE(QDir(QString::fromStdString(dir.Path("shots"))).exists());
}

TEST_F(ProgramRunTest, WithoutADisplayTheWindowIsRefusedInOneLine) {
    QString errors;
    // With neither a display nor a platform, the program exits with 1 and writes exactly the one
    // line NoDisplayMessage gives to standard error.
    EXPECT_EQ(Run("lexitally", {}, &errors, false), 1);
    EXPECT_EQ(errors.toStdString(), NoDisplayMessage());
    // A platform given on the command line is taken as Qt takes it.
    EXPECT_EQ(Run("lexitally", {"-platform", "offscreen", "-Automation"}, &errors, false), 0);
}

TEST_F(ProgramRunTest, ProfessionalEditionStartsCountsAFolderAndQuits) {
    // One of the two files sits in a subfolder, so the reported count of 2 shows that the folder
    // is walked into.
    dir.Write("files/a.txt", "one two");
    dir.Write("files/sub/b.txt", "three");
    QString errors;
    const QString shots = QString::fromStdString(dir.Path("shots"));
    EXPECT_EQ(Run("LexitallyPro",
                  {"--x-add-folder=" + QString::fromStdString(dir.Path("files")), "--x-screenshots=" + shots}, &errors),
              0);
    EXPECT_TRUE(errors.contains("added 2 files")) << errors.toStdString();
    // The screenshot's file name carries the edition, and the settings file is named after the Pro
    // application name under the redirected config folder.
    EXPECT_TRUE(QFile::exists(shots + "/main-window-pro.png")) << "named by the edition";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.Path("config")) + "/Northgate Software/Lexitally Pro.conf"));
}
