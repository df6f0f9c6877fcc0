#include "app/DesktopOpen.h"

#include <unistd.h>

#include <QDesktopServices>
#include <cerrno>

namespace {
UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool OpenUrlWithDesktop(const QUrl& url) { return Opener() ? Opener()(url) : QDesktopServices::openUrl(url); }

int OpenWithDesktop(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0) return errno;
    if (access(path.c_str(), R_OK) != 0) return errno;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    const bool opened = OpenUrlWithDesktop(url);
    // Otherwise the desktop knows no application for the file, or none could be started.
    return opened ? 0 : ENOEXEC;
}
