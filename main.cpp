/*
 * Installs the termination cleanup, then runs the command line and returns its exit code.
 */
#include "cli/CommandLine.h"
#include "core/TerminationCleanup.h"

int main(int argc, char** argv) {
    CTerminationCleanup::Instance().Install();
    return RunCommandLine(argc, argv);
}
