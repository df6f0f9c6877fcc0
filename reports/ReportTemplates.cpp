#include "reports/ReportTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>
#include <cstring>
#include <string_view>

#include "core/Strings.h"

namespace {
constexpr char kExtension[] = ".dotx";
constexpr char kForbiddenCharacters[] = "\\/:*?\"<>|&~";

// The texts are marked where they are written so that lupdate finds them.
QString Reason(const char* text) { return QCoreApplication::translate("CReportTemplates", text); }

// Qt 6.4 moves a file into "files" below the working folder when it cannot make the home trash,
// and calls that success; the trash is made sure of first, readable by the user alone like any
// desktop's trash.
bool HomeTrashAvailable() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return false;
    const QString trash = data + QStringLiteral("/Trash");
    if (!QFileInfo(trash).isDir() && QDir().mkpath(data))
        QDir().mkdir(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(trash);
    return info.isDir() && info.isWritable();
}
}  // namespace

CReportTemplates::CReportTemplates()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Templates")) {}

CReportTemplates::CReportTemplates(const QString& folder) : m_folder(folder) {}

QString CReportTemplates::DefaultTemplatePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ReportTemplate1") + QLatin1String(kExtension);
}

std::optional<QString> CReportTemplates::ValidateTemplateName(const QString& name) {
    for (const char forbidden : std::string_view(kForbiddenCharacters)) {
        if (name.contains(QLatin1Char(forbidden))) {
            return QString::fromStdString(FormatString(IDS_TEMPLATE_NAME_INVALID, kForbiddenCharacters));
        }
    }
    if (name.size() > kMaxNameLength) {
        return Reason(QT_TRANSLATE_NOOP("CReportTemplates",
                                        "The report template name must not be longer than %1 characters."))
            .arg(kMaxNameLength);
    }
    // Without a slash no name leaves the folder; the dot names are refused all the same so that
    // a name never reads as a folder.
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return Reason(QT_TRANSLATE_NOOP("CReportTemplates", "The report template name must not be '%1'.")).arg(name);
    }
    return std::nullopt;
}

QStringList CReportTemplates::Names() const {
    // Case-sensitive so that every name listed is found again by PathOf.
    const QDir folder(m_folder, QStringLiteral("*") + QLatin1String(kExtension), QDir::Name | QDir::IgnoreCase,
                      QDir::Files | QDir::CaseSensitive);
    QStringList names;
    for (const QString& fileName : folder.entryList()) {
        const QString name = fileName.chopped(int(std::strlen(kExtension)));
        if (!name.contains(QLatin1Char('~'))) names.append(name);
    }
    return names;
}

QStringList CReportTemplates::MenuNames() const { return Names().mid(0, kMenuCapacity); }

bool CReportTemplates::CanCreate() const { return Names().size() < kCreateLimit; }

QString CReportTemplates::PathOf(const QString& name) const {
    return m_folder + QLatin1Char('/') + name + QLatin1String(kExtension);
}

std::optional<QString> CReportTemplates::Create(const QString& name, const QString& basisPath) const {
    if (auto invalid = ValidateTemplateName(name)) return invalid;
    const QString path = PathOf(name);
    // The per-user folder does not exist until the first template is made.
    QDir().mkpath(m_folder);
    QFile basis(basisPath);
    // QFile::copy refuses an existing destination, so a template is never overwritten.
    if (!basis.copy(path)) {
        return QString::fromStdString(
            FormatString(IDS_TEMPLATE_NOT_CREATED, path.toStdString(), basis.errorString().toStdString()));
    }
    // A read-only installed basis would leave a template the user cannot save.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    return std::nullopt;
}

std::optional<QString> CReportTemplates::Delete(const QString& name, const ConfirmDeleteForGood& confirm) const {
    if (auto invalid = ValidateTemplateName(name)) return invalid;
    QFile file(PathOf(name));
    const auto failed = [&file](const QString& reason) {
        return Reason(QT_TRANSLATE_NOOP("CReportTemplates", "Report template '%1' could not be deleted.\n%2"))
            .arg(file.fileName(), reason);
    };
    if (!file.exists()) return failed(QCoreApplication::translate("CReportTemplates", "The file does not exist."));
    if (HomeTrashAvailable() && file.moveToTrash()) return std::nullopt;
    // A folder we may not change refuses removal as well: that is the reason to show. Otherwise
    // the trash is what is missing (another file system, a removable drive).
    if (!QFileInfo(m_folder).isWritable()) return failed(file.errorString());
    if (!confirm || !confirm(file.fileName())) return std::nullopt;
    if (!file.remove()) return failed(file.errorString());
    return std::nullopt;
}
