#include "app/StartOptions.h"

#include <QCommandLineParser>

namespace {

// "-Embedding", "/Automation" and the like, without regard to case.
bool IsAutomationSwitch(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1Char('/'))) return false;
    const QString name = argument.mid(1);
    return name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

QCommandLineOption ScriptOption(const char* name, const char* valueName = nullptr) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (valueName) option.setValueName(QLatin1String(valueName));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

}  // namespace

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    // Taken out first: the parser reads "/Automation" as a file name and "-Embedding" as an
    // unknown option.
    QStringList rest{QStringLiteral("lexitally")};  // the parser skips the first argument
    for (const QString& argument : arguments) {
        if (IsAutomationSwitch(argument))
            options.automation = true;
        else
            rest << argument;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption addFolder = ScriptOption("x-add-folder", "PATH");
    const QCommandLineOption quit = ScriptOption("x-quit");
    const QCommandLineOption screenshots = ScriptOption("x-screenshots", "DIR");
    parser.addOptions({addFolder, quit, screenshots});
    // Other arguments are ignored: the window takes no files from its command line.
    parser.parse(rest);
    options.addFolder = parser.value(addFolder);
    options.quitAfterAdding = parser.isSet(quit);
    options.screenshotFolder = parser.value(screenshots);
    return options;
}
