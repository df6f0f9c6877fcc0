#pragma once

// "lexitally report --template NAME [--contact FILE | --customer TEXT] --output FILE PATH...":
// counts files and writes a report from a template of the Pro edition. Returns the exit status.
bool IsReportCommand(int argc, char** argv);
int RunReportCommand(int argc, char** argv);
