#pragma once
#include <QUrl>
#include <functional>
#include <string>

// Opens a file or folder with the desktop's own application for it. Returns 0, or an errno
// value that says why it could not be opened.
int OpenWithDesktop(const std::string& path);

// What hands an address to the desktop; tests put a recorder in its place. An empty
// function restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// Opens an address (a web page) with the desktop; false when nothing could open it.
bool OpenUrlWithDesktop(const QUrl& url);
