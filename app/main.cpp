#include <QApplication>

#include "app/LexitallyApp.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    if (IsCountCommand(argc, argv)) return RunCountCommand(argc, argv);
    // Taken before Qt sees the arguments: the name the program was started by.
    const std::string programName = argv[0];
    QApplication application(argc, argv);
    CLexitallyApp program(programName, ParseStartOptions(QApplication::arguments().mid(1)));
    return program.Run();
}
