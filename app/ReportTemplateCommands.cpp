#include "app/ReportTemplateCommands.h"

#include <QMessageBox>
#include <QWidget>
#include <memory>

#include "app/dialogs/NewTemplateWizard.h"
#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/UserInterface.h"
#include "office/automation/WordEngineApplication.h"

namespace {

std::optional<QString> MakeWithEngineWordProcessor(const CReportTemplates& templates,
                                                   const NewTemplateOptions& options) {
    auto word = std::make_shared<office::automation::CEngineWordApplication>();
    return CTemplateCreator(templates, word).Create(options);
}

// Where the word processor gave no description its code is all there is to pass on.
QString FailureCode(int32_t scode) {
    return CReportTemplateCommands::tr("The word processor failed (error 0x%1).")
        .arg(static_cast<quint32>(scode), 8, 16, QLatin1Char('0'));
}

}  // namespace

CReportTemplateCommands::CReportTemplateCommands(QWidget& window, IUserInterface& ui, DialogRunner& runDialog)
    : QObject(&window), m_window(window), m_ui(ui), m_runDialog(runDialog) {
    m_makeTemplate = [this](const NewTemplateOptions& options) {
        return MakeWithEngineWordProcessor(m_templates, options);
    };
}

void CReportTemplateCommands::NewTemplate() {
    // The menu item follows the count only when the menu is opened.
    if (!m_templates.CanCreate()) return;
    CNewTemplateWizard wizard(m_templates, m_runDialog, &m_window);
    if (m_runDialog(wizard) != QDialog::Accepted) return;
    const NewTemplateOptions options = wizard.Options();
    const auto problem = MakeTemplate(options);
    // A step that fails after the copy leaves the copy, a valid template, which the menus list.
    emit TemplatesChanged();
    if (problem)
        ShowError(*problem);
    else
        EditTemplate(options.name);
}

std::optional<QString> CReportTemplateCommands::MakeTemplate(const NewTemplateOptions& options) {
    const CWaitCursor wait(m_ui);
    const auto notCreated = [this, &options](const QString& reason) {
        return QString::fromStdString(FormatString(
            IDS_TEMPLATE_NOT_CREATED, m_templates.PathOf(options.name).toStdString(), reason.toStdString()));
    };
    try {
        return m_makeTemplate(options);
    } catch (const CDispatchException& error) {
        if (!error.Description().empty()) return notCreated(QString::fromStdString(error.Description()));
        return notCreated(FailureCode(error.Scode()));
    } catch (const COleException& error) {
        return notCreated(FailureCode(error.Scode()));
    } catch (const std::exception& error) {
        // The engine's own failures (a damaged default template) carry their reason.
        return notCreated(QString::fromLocal8Bit(error.what()));
    }
}

void CReportTemplateCommands::EditTemplate(const QString& name) {
    if (const auto problem = m_launcher.OpenForEditing(m_templates.PathOf(name))) ShowError(*problem);
}

void CReportTemplateCommands::DeleteTemplate(const QString& name) {
    const auto problem =
        m_templates.Delete(name, [this, &name](const QString& path) { return AskDeleteForGood(name, path); });
    if (problem) {
        ShowError(*problem);
        return;
    }
    emit TemplatesChanged();
}

bool CReportTemplateCommands::AskDeleteForGood(const QString& name, const QString& path) {
    QMessageBox box(QMessageBox::Question, m_window.windowTitle(),
                    tr("Delete report template '%1' for good?").arg(name), QMessageBox::Yes | QMessageBox::No,
                    &m_window);
    box.setInformativeText(tr("%1 cannot be moved to the trash: its file system has none.").arg(path));
    box.setDefaultButton(QMessageBox::No);
    return m_runDialog(box) == QMessageBox::Yes;
}

void CReportTemplateCommands::ShowError(const QString& text) {
    m_ui.ShowMessage(text.toStdString(), MessageIcon::Error, false);
}
