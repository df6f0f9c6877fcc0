#include "app/DesktopOpen.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>
#include <cerrno>

int OpenWithDesktop(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0) return errno;
    if (access(path.c_str(), R_OK) != 0) return errno;
    // The desktop knows no application for the file, or none could be started.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))) ? 0 : ENOEXEC;
}
