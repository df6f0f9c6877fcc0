#pragma once

// "lexitally count [options] PATH...": counts files from the command line. Returns the exit
// status.
int RunCountCommand(int argc, char** argv);
// "lexitally analyze [options] PATH...": the repetition and match analysis of the files.
int RunAnalyzeCommand(int argc, char** argv);
bool IsAnalyzeCommand(int argc, char** argv);
// Whether the arguments ask for the command line rather than the desktop program.
bool IsCountCommand(int argc, char** argv);
// The whole program when it is built without the desktop front end.
int RunCommandLine(int argc, char** argv);
