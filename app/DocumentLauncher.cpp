#include "app/DocumentLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>

#include "app/DesktopOpen.h"

namespace {

// xdg-mime answers at once; a desktop that hangs must not freeze the window for long.
constexpr int kQueryTimeoutMs = 3000;

QString AskXdgMime(const QString& mimeType) {
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(kQueryTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

bool IsTemplate(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("dotx"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CDocumentLauncher::CDocumentLauncher()
    : m_defaultApplication(AskXdgMime), m_findProgram(FindOnPath), m_startDetached(StartDetached) {}

QString CDocumentLauncher::LibreOfficeForTemplates() const {
    // Distribution packages name it libreoffice-writer.desktop or libreoffice7.6-writer.desktop,
    // LibreOffice's own packages libreoffice24.2-writer.desktop.
    const QString desktopFile = m_defaultApplication(QLatin1String(kTemplateMimeType));
    if (!desktopFile.contains(QLatin1String("libreoffice"), Qt::CaseInsensitive)) return {};
    return LibreOfficeOnPath();
}

QString CDocumentLauncher::LibreOfficeOnPath() const {
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString program = m_findProgram(QLatin1String(name));
        if (!program.isEmpty()) return program;
    }
    return {};
}

bool CDocumentLauncher::StartLibreOffice(const QString& program, const QString& absolutePath) const {
    // The path is absolute, so it can never be read as an option.
    const QStringList arguments =
        IsTemplate(absolutePath) ? QStringList{QStringLiteral("-o"), absolutePath} : QStringList{absolutePath};
    return !program.isEmpty() && m_startDetached(program, arguments);
}

std::optional<QString> CDocumentLauncher::OpenForEditing(const QString& path) const {
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    // A missing file goes to the desktop's check, which says why it cannot be opened.
    if (IsTemplate(absolutePath) && QFileInfo(absolutePath).isReadable()) {
        if (StartLibreOffice(LibreOfficeForTemplates(), absolutePath)) return std::nullopt;
    }
    const int error = OpenWithDesktop(QFile::encodeName(absolutePath).toStdString());
    if (error == 0) return std::nullopt;
    if (error == ENOEXEC && QFileInfo(absolutePath).isReadable() && StartLibreOffice(LibreOfficeOnPath(), absolutePath))
        return std::nullopt;
    const QString reason = error == ENOEXEC
                               ? tr("The desktop has no application for this kind of file, or it could not be started.")
                               : qt_error_string(error);
    return tr("'%1' could not be opened.\n%2").arg(absolutePath, reason);
}
