#include "app/Commands.h"

#include "app/AppStrings.h"

namespace {

struct CommandLook {
    Command command;
    const char* menuText;
    const char* themeIcon;
    const char* bundledIcon;
};

constexpr CommandLook kLooks[] = {
    {Command::TipOfTheDay, "&Tip of the Day...", "dialog-information", "tip"},
    {Command::Explorer, "Open Folder in File &Manager", "system-file-manager", "explorer"},
    {Command::Remove, "&Remove", "list-remove", ""},
    {Command::Recount, "Re&count", "view-refresh", ""},
    {Command::Add, "&Add...", "document-open", "add"},
    {Command::Open, "&Open", "document-open", ""},
    {Command::Options, "&Options...", "preferences-system", ""},
    {Command::Costs, "&Costs...", "accessories-calculator", "costs"},
    {Command::AddFolder, "Add &Folder...", "folder-open", "add-folder"},
    {Command::RequestQuote, "Request new &quote", "mail-send", "request-quote"},
    {Command::FtpServer, "&FTP Server...", "network-server", ""},
    {Command::CheckPreviousQuote, "Check &previous quote", "document-properties", "check-quote"},
    {Command::Upload, "&Upload Files", "go-up", "upload"},
    {Command::NewTemplate, "New &Template...", "document-new", ""},
    {Command::RemoveAll, "&Remove All", "edit-clear-all", "remove-all"},
    {Command::Print, "&Print...", "document-print", "print"},
    {Command::PrintPreview, "Print Pre&view...", "document-print-preview", ""},
    {Command::CopyFileList, "&Copy File List", "edit-copy", "copy"},
    {Command::CutFileList, "Cu&t File List", "edit-cut", "cut"},
    {Command::PasteFiles, "&Paste Files", "edit-paste", "paste"},
    {Command::Undo, "&Undo", "edit-undo", ""},
    {Command::About, "", "help-about", "about"},
    {Command::Exit, "E&xit", "application-exit", ""},
    {Command::HelpTopics, "&Help Topics", "help-contents", ""},
    {Command::ViewToolbar, "&Toolbar", "", ""},
    {Command::ViewStatusBar, "&Status Bar", "", ""},
};

}  // namespace

CommandInfo DescribeCommand(Command command, const QString& aboutMenuText) {
    CommandInfo info;
    for (const auto& look : kLooks) {
        if (look.command != command) continue;
        info.menuText = command == Command::About ? aboutMenuText : QString::fromUtf8(look.menuText);
        info.themeIcon = QString::fromUtf8(look.themeIcon);
        if (*look.bundledIcon) info.bundledIcon = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(look.bundledIcon));
    }
    const QString prompt = AppString(static_cast<int>(command));
    const qsizetype lineEnd = prompt.indexOf(QLatin1Char('\n'));
    info.statusTip = prompt.left(lineEnd);
    info.toolTip = lineEnd < 0 ? info.menuText : prompt.mid(lineEnd + 1);
    return info;
}
