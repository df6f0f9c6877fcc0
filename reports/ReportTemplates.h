#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The Pro edition's name, which names its settings and per-user data folder, where its
// templates and address book are.
inline constexpr char kProApplicationName[] = "Lexitally Pro";

// The folder of report templates (.dotx): listing them, checking a new name, and creating
// and deleting template files. Problems come back as texts ready to be shown.
class CReportTemplates {
public:
    // Each report submenu has a range of 31 command identifiers.
    static constexpr int kMenuCapacity = 31;
    // New Template is offered below this many templates, which keeps one identifier spare.
    static constexpr int kCreateLimit = 30;
    static constexpr int kMaxNameLength = 50;

    // The per-user data folder of the running edition + "/Templates".
    CReportTemplates();
    explicit CReportTemplates(const QString& folder);

    // The template installed beside the program that New Template starts from.
    static QString DefaultTemplatePath();
    // Why a name cannot be a template name, or nothing. An empty name is accepted.
    static std::optional<QString> ValidateTemplateName(const QString& name);

    const QString& Folder() const { return m_folder; }
    // Template names (file names without ".dotx"), sorted case-insensitively. Names with a
    // tilde are the word processor's owner files and are left out. Read afresh each call.
    QStringList Names() const;
    // The names the submenus show: the first kMenuCapacity of Names().
    QStringList MenuNames() const;
    bool CanCreate() const;
    QString PathOf(const QString& name) const;

    // Copies the basis to the template's file; an existing template is never overwritten.
    std::optional<QString> Create(const QString& name, const QString& basisPath) const;
    // Asked with the template's path whether to remove it for good, where it cannot go to the
    // trash.
    using ConfirmDeleteForGood = std::function<bool(const QString& path)>;
    // Moves the template to the desktop's trash, so that a slip of the mouse loses nothing. Where
    // the file system has no trash it is removed only if confirm agrees. Nothing is returned
    // when it is gone or the user kept it.
    std::optional<QString> Delete(const QString& name, const ConfirmDeleteForGood& confirm) const;

private:
    QString m_folder;
};
