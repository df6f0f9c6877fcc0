#include "app/ReportCommand.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/DocumentLauncher.h"
#include "app/ReportPrompts.h"
#include "core/Exceptions.h"
#include "document/LexitallyDoc.h"
#include "office/automation/WordEngineApplication.h"
#include "reports/ReportGenerator.h"

namespace {

// Shows the wait cursor while the report is made and before any dialog, which restores it.
class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace

CReportCommand::CReportCommand(const CLexitallyDoc& document, QWidget& window, DialogRunner& runDialog)
    : m_document(document),
      m_window(window),
      m_runDialog(runDialog),
      m_wordFactory([] { return std::make_shared<office::automation::CEngineWordApplication>(); }),
      m_openFile([this](const QString& path) {
          if (const auto problem = CDocumentLauncher().OpenForEditing(path)) ShowError(*problem);
      }) {}

QString CReportCommand::ProposedReportPath(const QString& templateName) {
    // A fresh account may have no documents folder yet; a file cannot be saved into it then.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString name =
        templateName + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".docx");
    return QDir(folder).filePath(name);
}

bool CReportCommand::UsesAnalysis(const QString& templateName) {
    try {
        CWaitCursor wait;
        CDesktopReportPrompts prompts(m_window, m_runDialog);
        return CReportGenerator(m_wordFactory(), prompts).UsesAnalysis(m_templates.PathOf(templateName));
    } catch (const std::exception&) {
        return false;
    }
}

void CReportCommand::MakeReport(const QString& templateName, const JobAnalysis* analysis) {
    const QString templatePath = m_templates.PathOf(templateName);
    office::Ref<office::IWordDocument> report;
    try {
        CWaitCursor wait;
        CDesktopReportPrompts prompts(m_window, m_runDialog);
        report = CReportGenerator(m_wordFactory(), prompts).Generate(templatePath, m_document, analysis);
    } catch (const CDispatchException& error) {
        ShowError(tr("The report could not be made from the template '%1'.\n%2")
                      .arg(templatePath, QString::fromStdString(error.Description())));
        return;
    } catch (const COleException& error) {
        ShowError(tr("The report could not be made from the template '%1' (error %2).")
                      .arg(templatePath)
                      .arg(uint32_t(error.Scode()), 8, 16, QLatin1Char('0')));
        return;
    }

    const QString path = AskReportPath(templateName);
    if (path.isEmpty()) return;
    try {
        CWaitCursor wait;
        report->SaveAs(path.toStdString(), office::kSaveFormatDocument);
    } catch (const std::exception& error) {
        ShowError(tr("The report could not be saved as '%1'.\n%2").arg(path, QString::fromStdString(error.what())));
        return;
    }
    m_openFile(path);
}

QString CReportCommand::AskReportPath(const QString& templateName) {
    QFileDialog dialog(&m_window, tr("Save Report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Word documents (*.docx)"));
    dialog.setDefaultSuffix(QStringLiteral("docx"));
    const QFileInfo proposed(ProposedReportPath(templateName));
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (m_runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void CReportCommand::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, &m_window);
    m_runDialog(box);
}
