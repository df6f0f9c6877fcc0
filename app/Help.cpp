#include "app/Help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "core/UserInterface.h"
#include "core/Strings.h"

void ShowHelp(IUserInterface& ui, const QString& helpFilePath) {
    const QFileInfo help(helpFilePath);
    // Messages go through the program's one message path, which places them over the active
    // window; the browser is a window of its own.
    if (!help.isFile()) {
        const std::string path = help.absoluteFilePath().toStdString();
        ui.ShowMessage(FormatString(IDS_HELP_NOT_FOUND, path), MessageIcon::Information, false);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help.absoluteFilePath())))
        ui.ShowMessage(FormatString(IDS_HELP_NO_BROWSER, help.absoluteFilePath().toStdString()),
                       MessageIcon::Information, false);
}
