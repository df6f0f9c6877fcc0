#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Opens a document in the user's own word processor for editing. A template (.dotx) opens as
// itself: LibreOffice, the usual word processor here, makes a new untitled document from a
// template it is simply given, so when it is the desktop's choice it is started with "-o".
// Everything else goes to the desktop; where the desktop has no application for the file
// (a bare window manager without xdg-utils' helpers), LibreOffice is started when it is on PATH.
class CDocumentLauncher {
    Q_DECLARE_TR_FUNCTIONS(CDocumentLauncher)

public:
    // The desktop file of the default application for a MIME type; empty when there is none.
    using DefaultApplicationQuery = std::function<QString(const QString& mimeType)>;
    // A program's full path when it is on PATH, else empty.
    using ProgramFinder = std::function<QString(const QString& name)>;
    // Starts a program that outlives us; false when it could not be started.
    using DetachedStart = std::function<bool(const QString& program, const QStringList& arguments)>;

    static constexpr char kTemplateMimeType[] =
        "application/vnd.openxmlformats-officedocument.wordprocessingml.template";

    // Asks xdg-mime, looks on PATH and starts processes, as the desktop would.
    CDocumentLauncher();
    // Tests put their own answers in place of the system's.
    void SetDefaultApplicationQuery(DefaultApplicationQuery query) { m_defaultApplication = std::move(query); }
    void SetProgramFinder(ProgramFinder finder) { m_findProgram = std::move(finder); }
    void SetDetachedStart(DetachedStart start) { m_startDetached = std::move(start); }

    // Nothing once a program is on its way, else the message to show (it names the file).
    std::optional<QString> OpenForEditing(const QString& path) const;

private:
    // LibreOffice when the desktop would open templates with it and it is on PATH; else empty.
    QString LibreOfficeForTemplates() const;
    // LibreOffice's program on PATH, or empty.
    QString LibreOfficeOnPath() const;
    // Starts LibreOffice on the file, a template as itself; false when it could not.
    bool StartLibreOffice(const QString& program, const QString& absolutePath) const;

    DefaultApplicationQuery m_defaultApplication;
    ProgramFinder m_findProgram;
    DetachedStart m_startDetached;
};
