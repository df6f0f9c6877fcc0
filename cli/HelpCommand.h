#pragma once
#include <string>

// Whether the arguments ask for the program's usage: "lexitally --help" or "-h". Other
// arguments, the window's own options among them, are let be.
bool IsHelpCommand(int argc, char** argv);
// Starting the window, the count command and its options.
std::string ProgramUsage();
// Prints the program's usage to standard output; returns the exit status.
int RunHelpCommand();
