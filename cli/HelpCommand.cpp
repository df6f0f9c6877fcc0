#include "cli/HelpCommand.h"

#include <QCommandLineParser>
#include <cstdio>

#include "cli/CountOptions.h"

bool IsHelpCommand(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Fails on the options of the window, which are not known here; the help option is found all the same.
    parser.parse(arguments);
    return parser.isSet(help);
}

std::string ProgramUsage() {
    return std::string(
               "Usage: lexitally\n"
               "       lexitally count [options] PATH...\n"
               "       lexitally analyze [options] PATH...\n"
               "       lexitally report --template NAME [--contact FILE | --customer TEXT] --output FILE [options] "
               "PATH...\n"
               "       lexitally --help\n"
               "\n"
               "Without a command the window starts. The name the program is started by chooses its\n"
               "edition: lexitally, lexitallypro (Pro) or quotera (the quote-service edition).\n"
               "\"lexitally report --help\" explains the reports of the Pro edition, \"lexitally analyze --help\"\n"
               "the analysis of repetitions and fuzzy matches.\n"
               "\n") +
           CountUsage();
}

int RunHelpCommand() {
    std::fputs(ProgramUsage().c_str(), stdout);
    return 0;
}
