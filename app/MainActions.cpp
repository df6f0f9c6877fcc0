/*
 * Creates one QAction for each command in a single table; this object owns the actions and keeps
 * them in a map keyed by command. Each action takes its texts and icon from DescribeCommand and is
 * enabled only where the edition lets the user choose it. The view toggles for the toolbar and
 * status bar start checkable and checked. Shortcuts are set only for editions that have
 * accelerators, after every action exists, since SetAccelerators looks each one up through Get.
 */
#include "app/MainActions.h"

#include <QAction>
#include <QIcon>

#include "app/EditionProfile.h"

// The bundled icons live in this static library: their registration has to be asked for.
static void InitBundledIcons() { Q_INIT_RESOURCE(icons); }

namespace {

constexpr Command kAllCommands[] = {
    Command::Add,          Command::AddFolder,   Command::RemoveAll,     Command::Print,
    Command::PrintPreview, Command::Exit,        Command::CutFileList,   Command::CopyFileList,
    Command::PasteFiles,   Command::ViewToolbar, Command::ViewStatusBar, Command::NewTemplate,
    Command::Explorer,     Command::Costs,       Command::Options,       Command::HelpTopics,
    Command::TipOfTheDay,  Command::About,       Command::RequestQuote,  Command::CheckPreviousQuote,
    Command::Upload,       Command::FtpServer,   Command::Undo,          Command::Analysis,
    Command::MatchWeights,
};

QIcon CommandIcon(const CommandInfo& info) {
    const QIcon bundled = info.bundledIcon.isEmpty() ? QIcon() : QIcon(info.bundledIcon);
    // A theme icon is used when the desktop theme has it; otherwise the bundled one, which is
    // empty when the command names none.
    return info.themeIcon.isEmpty() ? bundled : QIcon::fromTheme(info.themeIcon, bundled);
}

}  // namespace

CMainActions::CMainActions(const CEditionProfile& profile, QObject* parent) : QObject(parent) {
    // Registers the bundled resources before any icon is built from their paths.
    InitBundledIcons();
    for (Command command : kAllCommands) {
        Create(command, profile.AboutMenuText());
        m_actions[command]->setEnabled(profile.CanChoose(command));
    }
    for (Command toggle : {Command::ViewToolbar, Command::ViewStatusBar}) {
        m_actions[toggle]->setCheckable(true);
        m_actions[toggle]->setChecked(true);
    }
    // Menu roles let Qt move Exit and About to the platform's standard places, such as the
    // application menu on macOS.
    m_actions[Command::Exit]->setMenuRole(QAction::QuitRole);
    m_actions[Command::About]->setMenuRole(QAction::AboutRole);
    if (profile.HasAccelerators()) SetAccelerators();
}

QAction* CMainActions::Get(Command command) const { return m_actions.at(command); }

void CMainActions::Create(Command command, const QString& aboutMenuText) {
    const CommandInfo info = DescribeCommand(command, aboutMenuText);
    auto* action = new QAction(CommandIcon(info), info.menuText, this);
    action->setStatusTip(info.statusTip);
    action->setToolTip(info.toolTip);
    m_actions[command] = action;
}

void CMainActions::SetAccelerators() {
    using Keys = QList<QKeySequence>;
    // Each clipboard command takes the Ctrl key and the older Insert/Delete combination as
    // alternatives.
    Get(Command::CopyFileList)->setShortcuts(Keys{Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert});
    Get(Command::CutFileList)->setShortcuts(Keys{Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete});
    Get(Command::PasteFiles)->setShortcuts(Keys{Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert});
    Get(Command::RemoveAll)->setShortcut(Qt::CTRL | Qt::Key_R);
    Get(Command::Undo)->setShortcuts(Keys{Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace});
    Get(Command::Add)->setShortcut(QKeySequence::Open);
    Get(Command::AddFolder)->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    Get(Command::Print)->setShortcut(QKeySequence::Print);
    Get(Command::Exit)->setShortcut(QKeySequence::Quit);
    Get(Command::HelpTopics)->setShortcuts(Keys{Qt::Key_F1, Qt::SHIFT | Qt::Key_F1});
}
