#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>

#include "app/DialogRunner.h"
#include "office/OfficeObjectModel.h"
#include "reports/ReportTemplates.h"

class CLexitallyDoc;
struct JobAnalysis;
class QWidget;

// New report: fills a report template from the file list, asks where to save the report
// and opens it in the user's word processor.
class CReportCommand {
    Q_DECLARE_TR_FUNCTIONS(CReportCommand)

public:
    using WordFactory = std::function<office::Ref<office::IWordApplication>()>;
    using FileOpener = std::function<void(const QString& path)>;

    CReportCommand(const CLexitallyDoc& document, QWidget& window, DialogRunner& runDialog);
    // Tests put their own word processor and opener in place of the engine and the desktop.
    void SetWordFactory(WordFactory factory) { m_wordFactory = std::move(factory); }
    void SetFileOpener(FileOpener opener) { m_openFile = std::move(opener); }
    void SetTemplates(const CReportTemplates& templates) { m_templates = templates; }

    // analysis fills the template's analysis fields from a count of the list that collected its text.
    void MakeReport(const QString& templateName, const JobAnalysis* analysis = nullptr);
    // Whether the template shows analysis fields; false when it cannot be read, which making
    // the report then shows.
    bool UsesAnalysis(const QString& templateName);

    // Where the save dialog proposes to put a report: the documents folder, the template's
    // name and the date.
    static QString ProposedReportPath(const QString& templateName);

private:
    // The path chosen in the save dialog, or empty when cancelled.
    QString AskReportPath(const QString& templateName);
    void ShowError(const QString& text);

    const CLexitallyDoc& m_document;
    QWidget& m_window;
    DialogRunner& m_runDialog;
    WordFactory m_wordFactory;
    FileOpener m_openFile;
    CReportTemplates m_templates;
};
