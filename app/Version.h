#pragma once
#include <QString>

// The program's version: "%d.%d.%d.%d" when plain, otherwise "V%d.%d.%d.%d %s" with
// " - debug build" for a debug build and nothing otherwise (so it ends in a blank).
QString GetVersionText(bool plain);
