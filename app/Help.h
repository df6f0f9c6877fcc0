#pragma once
#include <QString>

class IUserInterface;
#include <QString>

class QWidget;

// Opens the HTML manual in the desktop's browser; when the file is missing, says so with its
// path. Every help request (F1, Help Topics) ends here, whatever the topic.
void ShowHelp(IUserInterface& ui, const QString& helpFilePath);
