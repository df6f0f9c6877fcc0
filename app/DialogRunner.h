#pragma once
#include <QDialog>
#include <functional>

// Runs a modal dialog and returns its result. The program runs them with exec(); tests put
// their own runner in its place to read a dialog and answer it without a user.
using DialogRunner = std::function<int(QDialog&)>;

inline int ExecDialog(QDialog& dialog) { return dialog.exec(); }
