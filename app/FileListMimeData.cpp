#include "app/FileListMimeData.h"

#include <QByteArray>
#include <QMimeData>
#include <QSysInfo>

namespace {

const char* const kUriList = "text/uri-list";
const char* const kGnomeCopiedFiles = "x-special/gnome-copied-files";

bool IsThisHost(const QByteArray& host) {
    return host.isEmpty() || host == "localhost" || host == QSysInfo::machineHostName().toUtf8();
}

std::vector<std::string> PathsFromLines(const QList<QByteArray>& lines) {
    std::vector<std::string> paths;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;  // comments are allowed in uri lists
        std::string path = LocalPathFromUri(line);
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

std::string LocalPathFromUri(const QByteArray& uri) {
    if (!uri.startsWith("file:")) return {};
    QByteArray rest = uri.mid(5);
    if (rest.startsWith("//")) {
        const qsizetype pathStart = rest.indexOf('/', 2);
        if (pathStart < 0 || !IsThisHost(rest.mid(2, pathStart - 2))) return {};
        rest = rest.mid(pathStart);
    }
    if (!rest.startsWith('/')) return {};
    // Decoded to bytes, not text, so that names in any encoding survive.
    const QByteArray path = QByteArray::fromPercentEncoding(rest);
    return path.toStdString();
}

std::vector<std::string> LocalFilesFromMimeData(const QMimeData& data) {
    const QString uriList = QString::fromLatin1(kUriList);
    const QString gnomeCopiedFiles = QString::fromLatin1(kGnomeCopiedFiles);
    if (data.hasFormat(uriList)) return PathsFromLines(data.data(uriList).split('\n'));
    if (data.hasFormat(gnomeCopiedFiles)) {
        QList<QByteArray> lines = data.data(gnomeCopiedFiles).split('\n');
        if (!lines.isEmpty()) lines.removeFirst();  // "copy" or "cut"
        return PathsFromLines(lines);
    }
    return {};
}
