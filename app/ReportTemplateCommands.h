#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/DialogRunner.h"
#include "app/DocumentLauncher.h"
#include "reports/ReportTemplates.h"
#include "reports/TemplateCreator.h"

class IUserInterface;
class QWidget;

// The Reports menu's template commands: New Template (the wizard, then the template made and
// opened for editing), Edit Template and Delete Template. Problems are shown to the user.
class CReportTemplateCommands : public QObject {
    Q_OBJECT
public:
    // Makes the template the options describe: nothing on success, else the message to show.
    using TemplateMaker = std::function<std::optional<QString>(const NewTemplateOptions&)>;

    // The templates of the running edition's per-user folder, made with the engine's word
    // processor.
    CReportTemplateCommands(QWidget& window, IUserInterface& ui, DialogRunner& runDialog);

    const CReportTemplates& Templates() const { return m_templates; }
    // Tests make templates and open files their own way.
    void SetTemplateMaker(TemplateMaker maker) { m_makeTemplate = std::move(maker); }
    CDocumentLauncher& Launcher() { return m_launcher; }

    void NewTemplate();
    void EditTemplate(const QString& name);
    void DeleteTemplate(const QString& name);

signals:
    // A template was made or deleted: the menus that list them are out of date.
    void TemplatesChanged();

private:
    std::optional<QString> MakeTemplate(const NewTemplateOptions& options);
    bool AskDeleteForGood(const QString& name, const QString& path);
    void ShowError(const QString& text);

    QWidget& m_window;
    IUserInterface& m_ui;
    DialogRunner& m_runDialog;
    CReportTemplates m_templates;
    CDocumentLauncher m_launcher;
    TemplateMaker m_makeTemplate;
};
