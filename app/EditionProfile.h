#pragma once
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "app/Commands.h"
#include "app/Edition.h"

// A separator in a menu or on the toolbar.
inline constexpr Command kSeparator = static_cast<Command>(0);

// An entry of a menu: a command, a separator, or a sub-menu that stays empty and disabled
// until what fills it is built.
struct MenuItem {
    MenuItem(Command command) : command(command) {}  // implicit: a menu reads as its commands
    // objectName lets the code that fills the sub-menu find it.
    static MenuItem EmptySubMenu(const QString& title, const char* objectName);

    Command command;
    QString subMenuTitle;  // set for an empty sub-menu only
    QString objectName;
};

struct MenuDescription {
    QString title;
    std::vector<MenuItem> items;
    QString objectName = {};  // for menus that code fills or watches; empty for the others
};

// The object names of the Reports menu and its sub-menus, which the report templates fill.
namespace menu_names {
inline constexpr char kReports[] = "reportsMenu";
inline constexpr char kNewReport[] = "newReportMenu";
inline constexpr char kEditTemplate[] = "editTemplateMenu";
inline constexpr char kDeleteTemplate[] = "deleteTemplateMenu";
}  // namespace menu_names

// A line of the About box below the program's name and its version.
struct AboutLine {
    enum class Kind { Text, Link, Gap };
    Kind kind = Kind::Text;
    QString text;
    QString objectName;  // names a link, so that it can be found
    QString target;      // a link's address; empty opens the link's own text
};

struct AboutContent {
    QString caption;
    QString title;
    std::vector<AboutLine> lines;
};

// What the edition chosen at start-up has: its name, menus and toolbar, the columns of the
// file list, the counters, the About box and the tip of the day. The program asks it rather
// than comparing editions.
class CEditionProfile {
    Q_DECLARE_TR_FUNCTIONS(CEditionProfile)

public:
    explicit CEditionProfile(Edition edition = Edition::Standard);

    Edition GetEdition() const { return m_edition; }
    // Also the name of the edition's settings profile.
    const QString& ApplicationName() const { return m_applicationName; }
    // The window's caption: the program's name, never a document's.
    QString Caption() const { return m_applicationName; }

    const std::vector<MenuDescription>& Menus() const { return m_menus; }
    const std::vector<Command>& ToolBar() const { return m_toolBar; }
    // Whether the command is in the edition's menus or on its toolbar.
    bool Has(Command command) const;
    // Whether the user can choose it: the edition has it.
    bool CanChoose(Command command) const;
    bool HasAccelerators() const { return m_accelerators; }

    // Counts in the list's columns, in the status bar and on the printout; without them the
    // list shows names and folders only.
    bool ShowsCounts() const { return m_showsCounts; }
    const QString& NameColumnTitle() const { return m_nameColumnTitle; }
    // How to add files, shown in the empty list; it names only the edition's own keys.
    const QString& EmptyListHint() const { return m_emptyListHint; }
    // The window lists the reference files below the counted ones.
    bool HasReferenceFiles() const { return m_referenceFiles; }
    // Files of any kind are taken, listed with no counts.
    bool TakesAnyFile() const { return m_takesAnyFile; }

    const QString& AboutMenuText() const { return m_aboutMenuText; }
    const AboutContent& About() const { return m_about; }
    bool ShowsTipAtStartUp() const { return m_tipAtStartUp; }
    // Ends the names of the pictures a scripted run saves; empty for the standard edition.
    const QString& ScreenshotSuffix() const { return m_screenshotSuffix; }
    // The edition's menu entry (resources/desktop), which the desktop matches with its window.
    QString DesktopFileName() const { return QStringLiteral("lexitally") + m_screenshotSuffix; }

private:
    void SetUpCountingEdition(const QString& name, bool withReports);
    void SetUpQuoteService();

    Edition m_edition;
    QString m_applicationName;
    std::vector<MenuDescription> m_menus;
    std::vector<Command> m_toolBar;
    bool m_accelerators = true;
    bool m_showsCounts = true;
    QString m_nameColumnTitle;
    QString m_emptyListHint;
    bool m_referenceFiles = false;
    bool m_takesAnyFile = false;
    QString m_aboutMenuText;
    AboutContent m_about;
    bool m_tipAtStartUp = true;
    QString m_screenshotSuffix;
};
