#pragma once
#include <QString>
#include <QStringList>

// What the desktop program's command line asks for. Besides the automation switches there
// are three options for scripts, not shown to users:
//   --x-add-folder=PATH   add the folder and its subfolders after start-up, without asking
//   --x-quit              then quit, printing the time the adding took to standard error
//   --x-screenshots=DIR   save pictures of the window and the dialogs into DIR, then quit
struct StartOptions {
    bool automation = false;  // started by an automation client: no window
    QString addFolder;
    bool quitAfterAdding = false;
    QString screenshotFolder;

    bool Scripted() const { return !addFolder.isEmpty() || !screenshotFolder.isEmpty(); }
};

// Reads the arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);
