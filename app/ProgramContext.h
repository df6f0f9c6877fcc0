#pragma once
#include <QString>

#include "app/EditionProfile.h"

// What the windows need to know of the running program.
struct ProgramContext {
    CEditionProfile profile;  // of the edition the program was started as
    QString programFolder;    // ends in "/"
    QString helpFilePath;

    QString TipsFilePath() const { return programFolder + QStringLiteral("tips.txt"); }
};
