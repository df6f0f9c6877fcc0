#pragma once
#include <QString>

#include "app/Edition.h"

// What the windows need to know of the running program.
struct ProgramContext {
    Edition edition = Edition::Standard;
    QString applicationName;
    QString programFolder;  // ends in "/"
    QString helpFilePath;

    QString TipsFilePath() const { return programFolder + QStringLiteral("tips.txt"); }
};
