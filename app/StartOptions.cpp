#include "app/StartOptions.h"

namespace {

// "-Embedding", "/Automation" and the like, without regard to case.
bool IsAutomationSwitch(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1Char('/'))) return false;
    const QString name = argument.mid(1);
    return name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

bool TakeValue(const QString& argument, QLatin1String option, QString& value) {
    if (!argument.startsWith(option)) return false;
    value = argument.mid(option.size());
    return true;
}

}  // namespace

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    for (const QString& argument : arguments) {
        if (IsAutomationSwitch(argument))
            options.automation = true;
        else if (argument == QLatin1String("--x-quit"))
            options.quitAfterAdding = true;
        else if (!TakeValue(argument, QLatin1String("--x-add-folder="), options.addFolder))
            TakeValue(argument, QLatin1String("--x-screenshots="), options.screenshotFolder);
    }
    return options;
}
