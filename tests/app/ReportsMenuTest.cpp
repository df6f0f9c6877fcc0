/*
 * Tests the Reports menu, its submenus, the new-template wizard and the document launcher.
 * ReportsFrameTest builds a professional-edition frame over an isolated home and gives the
 * launcher a default-application query that finds nothing and a URL opener that only records local
 * paths, so each file opened for editing ends up in `opened`. Templates are dropped straight into
 * the template folder, and emitting aboutToShow on the Reports menu makes the submenus read that
 * folder again. NewTemplateWizardTest checks the wizard's name rules against its own template
 * folder, and the DocumentLauncherTest cases steer CDocumentLauncher through injected query,
 * finder, start and URL-opener functions.
 */
#include <QAction>
#include <QFileDialog>
#include <QRegularExpression>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>

#include "DialogTestSupport.h"
#include "FrameFixture.h"
#include "app/DesktopOpen.h"
#include "app/MainActions.h"
#include "app/ReportCommand.h"
#include "app/ReportTemplateCommands.h"
#include "app/ReportsMenu.h"
#include "app/dialogs/NewTemplateWizard.h"
#include "app/dialogs/ReportTemplateWiz1.h"
#include "core/Exceptions.h"
#include "engine/package/ZipArchive.h"
#include "support/OfficePackages.h"
#include "support/IsolatedHome.h"
#include "support/QtFiles.h"

namespace {

// An item as the test reads it: its text, its command identifier, whether it can be chosen.
struct Item {
    QString text;
    int id;
    bool enabled;
    // The defaulted equality lets gtest compare whole vectors of items.
    bool operator==(const Item&) const = default;
};

// gtest finds this through argument-dependent lookup and uses it to print items in failure
// messages.
void PrintTo(const Item& item, std::ostream* out) {
    *out << item.text.toStdString() << " " << item.id << (item.enabled ? "" : " (disabled)");
}

// Separators become "|" so expected lists show where they fall; an action with no data has the id
// 0, because an empty QVariant converts to 0.
std::vector<Item> Items(const QMenu& menu) {
    std::vector<Item> items;
    for (const QAction* action : menu.actions())
        items.push_back({action->isSeparator() ? QStringLiteral("|") : action->text(), action->data().toInt(),
                         action->isEnabled()});
    return items;
}

// The home comes before the window, which reads its templates' folder when it is made.
struct IsolatedHomeFirst {
    CIsolatedHome home;
};

// Base classes are constructed in the order they are listed, so IsolatedHomeFirst must come before
// FrameFixture.
class ReportsFrameTest : public IsolatedHomeFirst, public FrameFixture {
protected:
    ReportsFrameTest() : FrameFixture(Edition::Professional) {
        // An empty answer leaves the launcher nothing to start, so it passes templates on to the
        // URL opener.
        commands().Launcher().SetDefaultApplicationQuery([](const QString&) { return QString(); });
        SetUrlOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
    }
    // Clears the opener so that no later test writes into this fixture's destroyed list.
    ~ReportsFrameTest() override { SetUrlOpener({}); }

    CReportTemplateCommands& commands() const { return *frame->TemplateCommands(); }
    CReportsMenu& menus() const { return *frame->ReportsMenu(); }
    // Found by object name in the menu bar.
    QMenu& reportsMenu() const { return *frame->menuBar()->findChild<QMenu*>(QStringLiteral("reportsMenu")); }
    QAction& newTemplate() const { return *frame->Actions().Get(Command::NewTemplate); }
    QString PathOf(const QString& name) const { return commands().Templates().PathOf(name); }

    // A template put in the folder by other means than the program's.
    void PutTemplate(const QString& name) const {
        QDir().mkpath(commands().Templates().Folder());
        WriteFile(PathOf(name), "template");
    }
    // Stands in for the user opening the menu; the submenus are rebuilt from the folder on this
    // signal.
    void OpenReportsMenu() const { emit reportsMenu().aboutToShow(); }

    QStringList opened;  // files handed to the desktop
};

TEST_F(ReportsFrameTest, ReportsMenuComesFourthAndSaysWhenThereAreNoTemplates) {
    QStringList titles;
    for (const QAction* menu : frame->menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Reports", "&Tools", "&Help"}));
    std::vector<Item> items = Items(reportsMenu());
    // With no templates the three entries stay enabled, and each submenu holds one disabled
    // placeholder.
    EXPECT_EQ(items, (std::vector<Item>{{"&New", 0, true},
                                        {"|", 0, true},
                                        {"New &Template...", 0, true},
                                        {"&Edit Template", 0, true},
                                        {"&Delete Template", 0, true}}));
    for (QMenu* menu : {&menus().NewReportMenu(), &menus().EditTemplateMenu(), &menus().DeleteTemplateMenu()})
        EXPECT_EQ(Items(*menu), (std::vector<Item>{{"(no templates)", 0, false}}));
}

TEST_F(ReportsFrameTest, SubMenusListTheTemplatesAfreshWhenTheMenuOpens) {
    PutTemplate(QStringLiteral("beta"));
    PutTemplate(QStringLiteral("Alpha"));
    OpenReportsMenu();
    // Items are sorted by name, not by the order they were made. Each submenu numbers its items up
    // from its own base, and these bases are 31 apart: 32797, 32828 and 32859.
    EXPECT_EQ(Items(menus().NewReportMenu()), (std::vector<Item>{{"Alpha", 32797, true}, {"beta", 32798, true}}));
    EXPECT_EQ(Items(menus().EditTemplateMenu()), (std::vector<Item>{{"Alpha", 32828, true}, {"beta", 32829, true}}));
    EXPECT_EQ(Items(menus().DeleteTemplateMenu()), (std::vector<Item>{{"Alpha", 32859, true}, {"beta", 32860, true}}));

    QFile::remove(PathOf(QStringLiteral("Alpha")));
    OpenReportsMenu();
    // Ids go by position, so "beta" takes the first edit id once "Alpha" is gone.
    EXPECT_EQ(Items(menus().EditTemplateMenu()), (std::vector<Item>{{"beta", 32828, true}}));
}

TEST_F(ReportsFrameTest, NewTemplateStopsAtThirtyAndSubMenusAtThirtyOne) {
    // Makes T00 to T28, which is 29 templates; the 30th, T29, turns New Template off.
    for (int index = 0; index < 29; ++index) PutTemplate(QStringLiteral("T%1").arg(index, 2, 10, QLatin1Char('0')));
    OpenReportsMenu();
    EXPECT_TRUE(newTemplate().isEnabled());
    PutTemplate(QStringLiteral("T29"));
    OpenReportsMenu();
    EXPECT_FALSE(newTemplate().isEnabled());

    // Adds T30 to T33, which makes 34. Each submenu stops at 31 items, so its last item is T30
    // with its base plus 30; for New that is 32797 + 30 = 32827.
    for (int index = 30; index < 34; ++index) PutTemplate(QStringLiteral("T%1").arg(index));
    OpenReportsMenu();
    for (const auto& [menu, lastId] : {std::pair{&menus().NewReportMenu(), 32827},
                                       {&menus().EditTemplateMenu(), 32858},
                                       {&menus().DeleteTemplateMenu(), 32889}}) {
        const std::vector<Item> items = Items(*menu);
        ASSERT_EQ(items.size(), 31u);
        EXPECT_EQ(items.back(), (Item{"T30", lastId, true}));
    }
}

TEST_F(ReportsFrameTest, ChoosingATemplateUnderNewRequestsAReportFromIt) {
    PutTemplate(QStringLiteral("Agency"));
    PutTemplate(QStringLiteral("Direct"));
    OpenReportsMenu();
    QStringList requested;
    QObject::connect(&menus(), &CReportsMenu::NewReportRequested,
                     [&requested](const QString& name) { requested.append(name); });
    // Index 1 is "Direct", because the items are sorted; New only emits the signal and opens
    // nothing.
    menus().NewReportMenu().actions().at(1)->trigger();
    EXPECT_EQ(requested, QStringList({"Direct"}));
    EXPECT_TRUE(opened.isEmpty());
}

// The template holds two MERGEFIELD fields for repetition counts, and the two text files give a
// repetition within a file and one across files.
TEST_F(ReportsFrameTest, ATemplateWithAnalysisFieldsIsMadeFromARecountThatCollectsTheText) {
    QDir().mkpath(commands().Templates().Folder());
    const auto field = [](const QByteArray& name) {
        return "<w:p><w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> MERGEFIELD " + name +
               " </w:instrText></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>";
    };
    WriteFile(PathOf(QStringLiteral("Bands")),
              test_support::WordPackage(
                  field("TotalRepetitionWords") + field("TotalCrossFileRepetitionWords"),
                  QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml")));
    frame->Commands().AddPaths(
        {WriteText("job/a.txt", "Same words here.\nSame words here.\n"), WriteText("job/b.txt", "Same words here.\n")});
    // Waits for the first count to finish before the report is asked for.
    WaitForCount();
    const QString saved = QString::fromStdString(dir.Path("report.docx"));
    // Gives the save dialog its answer: the path of the report.
    Answer([&saved](QDialog& dialog) {
        qobject_cast<QFileDialog*>(&dialog)->selectFile(saved);
        return int(QDialog::Accepted);
    });
    // Stops the finished report from being opened.
    frame->ReportCommand()->SetFileOpener([](const QString&) {});

    OpenReportsMenu();
    // Asking for this report starts a recount that collects the text, so the test must wait again
    // before it reads the file.
    menus().NewReportMenu().actions().at(0)->trigger();
    WaitForCount();
    // Removing the tags and turning each paragraph end into a newline leaves one field value per
    // line.
    static const QRegularExpression kTags(QStringLiteral("<[^>]*>"));
    const QString text = QString::fromUtf8(engine::ZipArchive::FromFile(saved).Read("word/document.xml"))
                             .replace(QStringLiteral("</w:p>"), QStringLiteral("\n"))
                             .remove(kTags);
    EXPECT_EQ(text, "3\n3\n") << "a's second sentence repeats its first, b repeats a";
}

// The user's answers to the wizard, and what the program is to make of them.
struct WizardCase {
    const char* name;
    bool costs;
    bool counts;
    const char* basis;  // object name of the radio button to choose
    // The options the wizard is to pass to the template maker, with the name trimmed.
    NewTemplateOptions expected;
};

// Finds each control by object name; choosing a radio button clears the others in its group.
void FillIn(CNewTemplateWizard& wizard, const WizardCase& answers) {
    wizard.findChild<QLineEdit*>(QStringLiteral("templateName"))->setText(QString::fromUtf8(answers.name));
    wizard.findChild<QCheckBox*>(QStringLiteral("includeCosts"))->setChecked(answers.costs);
    wizard.findChild<QCheckBox*>(QStringLiteral("includeCounts"))->setChecked(answers.counts);
    wizard.findChild<QRadioButton*>(QLatin1String(answers.basis))->setChecked(true);
}

TEST_F(ReportsFrameTest, NewTemplateMakesWhatTheWizardSaysAndOpensItForEditing) {
    // The second case has spaces around a non-ASCII name with a dot, and the expected name is
    // trimmed.
    const WizardCase cases[] = {
        {"Agency", false, false, "basisWords", {"Agency", false, false, ReportBasis::Words}},
        {"  Übersetzung 2.0  ",
         true,
         false,
         "basisCharacters",
         {"Übersetzung 2.0", true, false, ReportBasis::Characters}},
        {"Per line", true, true, "basisLines", {"Per line", true, true, ReportBasis::Lines}},
    };
    std::vector<NewTemplateOptions> made;
    // In place of the real maker: records the options and drops a file so that the launcher and
    // the menus find it. nullopt means success; a returned string is an error to show.
    commands().SetTemplateMaker([this, &made](const NewTemplateOptions& options) -> std::optional<QString> {
        made.push_back(options);
        PutTemplate(options.name);
        return std::nullopt;
    });
    for (const WizardCase& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        opened.clear();
        Answer([&c](QDialog& dialog) {
            auto& wizard = dynamic_cast<CNewTemplateWizard&>(dialog);
            // restart puts the wizard on its page, and validateCurrentPage decides Accept or
            // Reject as Finish would.
            wizard.restart();
            FillIn(wizard, c);
            return wizard.validateCurrentPage() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        newTemplate().trigger();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].name, c.expected.name);
        EXPECT_EQ(made[0].includeCosts, c.expected.includeCosts);
        EXPECT_EQ(made[0].includeCounts, c.expected.includeCounts);
        EXPECT_EQ(made[0].basis, c.expected.basis);
        // The new template is opened exactly once, at its path in the template folder.
        EXPECT_EQ(opened, QStringList({PathOf(c.expected.name)}));
        // The menus know the new template at once, not only when opened again.
        const std::vector<Item> items = Items(menus().EditTemplateMenu());
        EXPECT_TRUE(std::find_if(items.begin(), items.end(),
                                 [&c](const Item& item) { return item.text == c.expected.name; }) != items.end());
    }
    // One dialog per case, each titled like the wizard.
    EXPECT_EQ(dialogTitles, (std::vector<QString>(3, QStringLiteral("New Report Template"))));
}

TEST_F(ReportsFrameTest, AFailureToMakeTheTemplateIsShownAndNothingOpensButACopyLeftIsListed) {
    // Three ways to fail: a returned message, a thrown dispatch exception and a thrown OLE
    // exception, each with the text the message box must contain.
    const struct {
        std::function<std::optional<QString>()> make;
        const char* shown;
    } cases[] = {
        {[] { return QStringLiteral("The default template is missing."); }, "The default template is missing."},
        {[]() -> std::optional<QString> { throw CDispatchException(scode::kDispatchException, "Word", "Disk full"); },
         "Disk full"},
        {[]() -> std::optional<QString> { throw COleException(scode::kServerGone); }, "0x800706ba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A step after the copy fails: the copy stays.
        commands().SetTemplateMaker([this, &c](const NewTemplateOptions& options) {
            PutTemplate(options.name);
            return c.make();
        });
        // The handlers are given in the order the dialogs come up: the wizard, then the message
        // box.
        Answer([](QDialog& dialog) {
            auto& wizard = dynamic_cast<CNewTemplateWizard&>(dialog);
            wizard.restart();
            wizard.findChild<QLineEdit*>(QStringLiteral("templateName"))->setText(QStringLiteral("Agency"));
            return int(QDialog::Accepted);
        });
        std::vector<QMessageBox::Icon> icons;
        QStringList texts;
        Answer([&icons, &texts](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            icons.push_back(box.icon());
            texts.append(box.text());
            return int(QMessageBox::Ok);
        });
        newTemplate().trigger();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QLatin1String(c.shown))) << texts[0].toStdString();
        EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{QMessageBox::Critical});
        EXPECT_TRUE(opened.isEmpty());
        // The wait cursor is taken down even when the maker throws.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
        // The copy left behind is listed at once, with the first edit id.
        EXPECT_EQ(Items(menus().EditTemplateMenu()), (std::vector<Item>{{"Agency", 32828, true}}));
    }
}

TEST_F(ReportsFrameTest, EditOpensTheTemplateAndDeleteMovesItToTheTrash) {
    PutTemplate(QStringLiteral("Agency"));
    OpenReportsMenu();
    menus().EditTemplateMenu().actions().at(0)->trigger();
    EXPECT_EQ(opened, QStringList({PathOf(QStringLiteral("Agency"))}));

    menus().DeleteTemplateMenu().actions().at(0)->trigger();
    // dialogTitles is empty, so no confirmation was shown.
    EXPECT_TRUE(dialogTitles.empty()) << "nothing is asked when the trash takes it";
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("Agency"))));
    // The trash holds the file under its name with the .dotx extension.
    EXPECT_EQ(home.TrashedFiles(), QStringList({"Agency.dotx"}));
    EXPECT_EQ(Items(menus().DeleteTemplateMenu()), (std::vector<Item>{{"(no templates)", 0, false}}));
}

TEST_F(ReportsFrameTest, WithoutATrashDeleteAsksAndKeepsTheTemplateOnNo) {
    PutTemplate(QStringLiteral("Agency"));
    OpenReportsMenu();
    // XDG_DATA_HOME points at a plain file, so no trash folder can be made under it and deleting
    // must ask first.
    const QString notAFolder = dir.Path("plain-file").c_str();
    WriteFile(notAFolder, "x");
    home.Set("XDG_DATA_HOME", notAFolder);

    // No comes first and keeps the file; Yes then deletes it, which leaves the submenu empty after
    // the loop.
    for (const int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        SCOPED_TRACE(answer);
        QString question;
        Answer([&question, answer](QDialog& dialog) {
            question = dynamic_cast<QMessageBox&>(dialog).text();
            return answer;
        });
        menus().DeleteTemplateMenu().actions().at(0)->trigger();
        EXPECT_EQ(question, "Delete report template 'Agency' for good?");
        EXPECT_EQ(QFile::exists(PathOf(QStringLiteral("Agency"))), answer == QMessageBox::No);
    }
    EXPECT_EQ(Items(menus().DeleteTemplateMenu()), (std::vector<Item>{{"(no templates)", 0, false}}));
}

TEST_F(ReportsFrameTest, AFailedDeleteNamesThePathAndLeavesTheMenus) {
    PutTemplate(QStringLiteral("Agency"));
    OpenReportsMenu();
    QFile::remove(PathOf(QStringLiteral("Agency")));  // gone behind the program's back
    QString shown;
    Answer([&shown](QDialog& dialog) {
        shown = dynamic_cast<QMessageBox&>(dialog).text();
        return int(QMessageBox::Ok);
    });
    menus().DeleteTemplateMenu().actions().at(0)->trigger();
    EXPECT_TRUE(shown.contains(PathOf(QStringLiteral("Agency")))) << shown.toStdString();
    // After the failure the submenu still lists the template, with the same id.
    EXPECT_EQ(Items(menus().DeleteTemplateMenu()), (std::vector<Item>{{"Agency", 32859, true}}));
}

class NewTemplateWizardTest : public QtWidgetTest {
protected:
    // The template folder already holds "Agency" for the duplicate-name case.
    NewTemplateWizardTest() : templates(dir.filePath(QStringLiteral("Templates"))) {
        QDir().mkpath(templates.Folder());
        WriteFile(templates.PathOf(QStringLiteral("Agency")), "template");
    }

    QTemporaryDir dir;
    CReportTemplates templates;
    std::vector<std::pair<QMessageBox::Icon, QString>> shown;
    // Only message boxes are expected; casting a reference to anything else throws std::bad_cast.
    DialogRunner runDialog = [this](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        shown.emplace_back(box.icon(), box.text());
        return int(QMessageBox::Ok);
    };
};

TEST_F(NewTemplateWizardTest, StartsEmptyWithWordsAndOffersOnlyFinishAndCancel) {
    CNewTemplateWizard wizard(templates, runDialog);
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), "New Report Template");
    auto* name = wizard.findChild<QLineEdit*>(QStringLiteral("templateName"));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(name->maxLength(), 50);
    EXPECT_FALSE(wizard.findChild<QCheckBox*>(QStringLiteral("includeCosts"))->isChecked());
    EXPECT_FALSE(wizard.findChild<QCheckBox*>(QStringLiteral("includeCounts"))->isChecked());
    EXPECT_TRUE(wizard.findChild<QRadioButton*>(QStringLiteral("basisWords"))->isChecked());
    // Back, Next and Help are hidden; only Cancel and Finish show.
    for (const auto button : {QWizard::BackButton, QWizard::NextButton, QWizard::HelpButton})
        EXPECT_FALSE(wizard.button(button)->isVisible()) << button;
    EXPECT_TRUE(wizard.button(QWizard::CancelButton)->isVisible());
    EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled()) << "Finish waits for a name";
    // One typed character is enough to enable Finish.
    TypeText(name, QStringLiteral("A"));
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
}

TEST_F(NewTemplateWizardTest, FinishKeepsTheWizardOpenForANameThatCannotBeATemplate) {
    // Each rejected name with its exact message: forbidden characters, blank after trimming, a
    // name already taken, and "..".
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Agency: direct", "The report template name must not contain any of these characters: \\/:*?\"<>|&~"},
        {"a~b", "The report template name must not contain any of these characters: \\/:*?\"<>|&~"},
        {"   ", "Enter a name for the report template."},
        {"Agency", "There is already a report template named 'Agency'. Choose another name."},
        {"..", "The report template name must not be '..'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        CNewTemplateWizard wizard(templates, runDialog);
        wizard.restart();
        wizard.findChild<QLineEdit*>(QStringLiteral("templateName"))->setText(QString::fromUtf8(c.name));
        // A false result keeps the wizard open, and exactly one critical message is shown for each
        // name.
        EXPECT_FALSE(wizard.validateCurrentPage());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, QMessageBox::Critical);
        EXPECT_EQ(shown[0].second, c.message);
    }
}

// The launcher's choice for each kind of file and desktop.
TEST(DocumentLauncherTest, OpensTemplatesThemselvesInLibreOfficeAndEverythingElseWithTheDesktop) {
    TestApplication();
    QTemporaryDir dir;
    const QString dotx = dir.filePath(QStringLiteral("Agency.dotx"));
    const QString docx = dir.filePath(QStringLiteral("Report.docx"));
    WriteFile(dotx, "t");
    WriteFile(docx, "d");
    const QString libreOffice = QStringLiteral("libreoffice-writer.desktop");
    // Each case gives the file, the desktop's default application for its type, the programs the
    // finder can see on PATH, and whether a detached start succeeds.
    const struct {
        const char* what;
        QString path;
        QString defaultApplication;
        QStringList onPath;
        bool startWorks;
        QString started;  // the program given "-o path", or empty for the desktop
    } cases[] = {
        {"template, LibreOffice", dotx, libreOffice, {"libreoffice", "soffice"}, true, "/bin/libreoffice"},
        {"versioned desktop file, soffice only",
         dotx,
         "libreoffice7.6-writer.desktop",
         {"soffice"},
         true,
         "/bin/soffice"},
        {"template, another word processor", dotx, "abiword.desktop", {"libreoffice"}, true, ""},
        {"template, LibreOffice not on PATH", dotx, libreOffice, {}, true, ""},
        {"template, nothing known", dotx, "", {"libreoffice"}, true, ""},
        {"template, LibreOffice fails to start", dotx, libreOffice, {"libreoffice"}, false, ""},
        {"document, LibreOffice", docx, libreOffice, {"libreoffice"}, true, ""},
    };
    // A .dotx whose default is a LibreOffice Writer desktop file, including a versioned one, is
    // started with "-o path" by the first of libreoffice or soffice found. Any other application,
    // an empty answer, nothing on PATH, a failed start or a .docx goes to the URL opener instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDocumentLauncher launcher;
        QStringList askedTypes;
        launcher.SetDefaultApplicationQuery([&](const QString& type) {
            askedTypes.append(type);
            return c.defaultApplication;
        });
        launcher.SetProgramFinder(
            [&c](const QString& name) { return c.onPath.contains(name) ? QStringLiteral("/bin/") + name : QString(); });
        QString started;
        QStringList arguments;
        launcher.SetDetachedStart([&](const QString& program, const QStringList& given) {
            if (!c.startWorks) return false;
            started = program;
            arguments = given;
            return true;
        });
        QStringList desktop;
        SetUrlOpener([&desktop](const QUrl& url) {
            desktop.append(url.toLocalFile());
            return true;
        });
        // No value means the file was opened without a problem.
        EXPECT_FALSE(launcher.OpenForEditing(c.path).has_value());
        SetUrlOpener({});
        EXPECT_EQ(started, c.started);
        if (!c.started.isEmpty()) {
            EXPECT_EQ(arguments, QStringList({"-o", c.path}));
            EXPECT_TRUE(desktop.isEmpty());
            // When LibreOffice is started, the query was made for the Word template type.
            EXPECT_EQ(askedTypes,
                      QStringList({"application/vnd.openxmlformats-officedocument.wordprocessingml.template"}));
        } else {
            EXPECT_EQ(desktop, QStringList({c.path}));
        }
    }
}

TEST(DocumentLauncherTest, AFileThatCannotBeOpenedIsNamedInTheMessage) {
    TestApplication();
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("Agency.dotx"));
    WriteFile(present, "t");
    CDocumentLauncher launcher;
    launcher.SetDefaultApplicationQuery([](const QString&) { return QString(); });
    launcher.SetProgramFinder([](const QString&) { return QString(); });
    SetUrlOpener([](const QUrl&) { return false; });
    // The URL opener refuses both the existing file and the missing one; the message starts with
    // the quoted path and a newline.
    for (const QString& path : {present, dir.filePath(QStringLiteral("Missing.dotx"))}) {
        const auto problem = launcher.OpenForEditing(path);
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->startsWith(QStringLiteral("'%1' could not be opened.\n").arg(path)))
            << problem->toStdString();
    }
    // LibreOffice is not started on a template that is not there.
    launcher.SetDefaultApplicationQuery([](const QString&) { return QStringLiteral("libreoffice-writer.desktop"); });
    launcher.SetProgramFinder([](const QString& name) { return QStringLiteral("/bin/") + name; });
    bool started = false;
    launcher.SetDetachedStart([&started](const QString&, const QStringList&) { return started = true; });
    const QString missing = dir.filePath(QStringLiteral("Missing.dotx"));
    // libreoffice would be found, yet nothing is started for a template that does not exist.
    const auto problem = launcher.OpenForEditing(missing);
    EXPECT_FALSE(started);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(QStringLiteral("'%1' could not be opened.\n").arg(missing)));
    SetUrlOpener({});
}

TEST(DocumentLauncherTest, WithoutADesktopApplicationLibreOfficeOnPathOpensTheFile) {
    TestApplication();
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("Report.docx"));
    const QString agency = dir.filePath(QStringLiteral("Agency.dotx"));
    WriteFile(report, "r");
    WriteFile(agency, "t");
    CDocumentLauncher launcher;
    launcher.SetDefaultApplicationQuery([](const QString&) { return QString(); });
    // Only soffice is found, and the URL opener refuses every file.
    launcher.SetProgramFinder([](const QString& name) { return name == "soffice" ? "/bin/soffice" : QString(); });
    QStringList started;
    launcher.SetDetachedStart([&started](const QString& program, const QStringList& arguments) {
        started.append(program + ' ' + arguments.join(' '));
        return true;
    });
    SetUrlOpener([](const QUrl&) { return false; });
    EXPECT_FALSE(launcher.OpenForEditing(report).has_value());
    EXPECT_FALSE(launcher.OpenForEditing(agency).has_value());
    SetUrlOpener({});
    // With no default application the launcher falls back to soffice for both files, and only the
    // template gets "-o".
    EXPECT_EQ(started, QStringList({"/bin/soffice " + report, "/bin/soffice -o " + agency}));
}

}  // namespace
