#pragma once
#include <string>

// Opens a file or folder with the desktop's own application for it. Returns 0, or an errno
// value that says why it could not be opened.
int OpenWithDesktop(const std::string& path);
