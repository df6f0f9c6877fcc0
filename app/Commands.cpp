#include "app/Commands.h"

#include <QCoreApplication>

#include "app/AppStrings.h"

namespace {

struct CommandLook {
    Command command;
    const char* menuText;
    const char* themeIcon;
    const char* bundledIcon;
};

constexpr CommandLook kLooks[] = {
    {Command::TipOfTheDay, QT_TRANSLATE_NOOP("Commands", "&Tip of the Day..."), "dialog-information", "tip"},
    {Command::Explorer, QT_TRANSLATE_NOOP("Commands", "Open Folder in File &Manager"), "system-file-manager",
     "explorer"},
    {Command::Remove, QT_TRANSLATE_NOOP("Commands", "&Remove"), "list-remove", ""},
    {Command::Recount, QT_TRANSLATE_NOOP("Commands", "Re&count"), "view-refresh", ""},
    {Command::Add, QT_TRANSLATE_NOOP("Commands", "&Add..."), "document-open", "add"},
    {Command::Open, QT_TRANSLATE_NOOP("Commands", "&Open"), "document-open", ""},
    {Command::Options, QT_TRANSLATE_NOOP("Commands", "&Options..."), "preferences-system", ""},
    {Command::Costs, QT_TRANSLATE_NOOP("Commands", "&Costs..."), "accessories-calculator", "costs"},
    {Command::AddFolder, QT_TRANSLATE_NOOP("Commands", "Add &Folder..."), "folder-open", "add-folder"},
    {Command::RequestQuote, QT_TRANSLATE_NOOP("Commands", "Request new &quote"), "mail-send", "request-quote"},
    {Command::FtpServer, QT_TRANSLATE_NOOP("Commands", "&FTP Server..."), "network-server", ""},
    {Command::CheckPreviousQuote, QT_TRANSLATE_NOOP("Commands", "Check &previous quote"), "document-properties",
     "check-quote"},
    {Command::Upload, QT_TRANSLATE_NOOP("Commands", "&Upload Files"), "go-up", "upload"},
    {Command::Analysis, QT_TRANSLATE_NOOP("Commands", "&Analysis..."), "view-statistics", ""},
    {Command::MatchWeights, QT_TRANSLATE_NOOP("Commands", "&Match Weights..."), "", ""},
    {Command::NewTemplate, QT_TRANSLATE_NOOP("Commands", "New &Template..."), "document-new", ""},
    {Command::RemoveAll, QT_TRANSLATE_NOOP("Commands", "&Remove All"), "edit-clear-all", "remove-all"},
    {Command::Print, QT_TRANSLATE_NOOP("Commands", "&Print..."), "document-print", "print"},
    {Command::PrintPreview, QT_TRANSLATE_NOOP("Commands", "Print Pre&view..."), "document-print-preview", ""},
    {Command::CopyFileList, QT_TRANSLATE_NOOP("Commands", "&Copy File List"), "edit-copy", "copy"},
    {Command::CutFileList, QT_TRANSLATE_NOOP("Commands", "Cu&t File List"), "edit-cut", "cut"},
    {Command::PasteFiles, QT_TRANSLATE_NOOP("Commands", "&Paste Files"), "edit-paste", "paste"},
    {Command::Undo, QT_TRANSLATE_NOOP("Commands", "&Undo"), "edit-undo", ""},
    {Command::About, "", "help-about", "about"},
    {Command::Exit, QT_TRANSLATE_NOOP("Commands", "E&xit"), "application-exit", ""},
    {Command::HelpTopics, QT_TRANSLATE_NOOP("Commands", "&Help Topics"), "help-contents", ""},
    {Command::ViewToolbar, QT_TRANSLATE_NOOP("Commands", "&Toolbar"), "", ""},
    {Command::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "&Status Bar"), "", ""},
};

}  // namespace

CommandInfo DescribeCommand(Command command, const QString& aboutMenuText) {
    CommandInfo info;
    for (const auto& look : kLooks) {
        if (look.command != command) continue;
        info.menuText =
            command == Command::About ? aboutMenuText : QCoreApplication::translate("Commands", look.menuText);
        info.themeIcon = QString::fromUtf8(look.themeIcon);
        if (*look.bundledIcon) info.bundledIcon = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(look.bundledIcon));
    }
    const QString prompt = AppString(static_cast<int>(command));
    const qsizetype lineEnd = prompt.indexOf(QLatin1Char('\n'));
    info.statusTip = prompt.left(lineEnd);
    info.toolTip = lineEnd < 0 ? info.menuText : prompt.mid(lineEnd + 1);
    return info;
}
