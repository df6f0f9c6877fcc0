#include <QApplication>
#include <cstdio>

#include "app/DisplayCheck.h"
#include "app/LexitallyApp.h"

// The entry of the desktop module that the executable loads to show the window.
extern "C" __attribute__((visibility("default"))) int LexitallyDesktopMain(int argc, char** argv) {
    // Taken before Qt sees the arguments: the name the program was started by.
    const std::string programName = argv[0];
    if (!HasDisplayForWindow(argc, argv)) {
        std::fputs(NoDisplayMessage(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    CLexitallyApp program(programName, ParseStartOptions(QApplication::arguments().mid(1)));
    return program.Run();
}
