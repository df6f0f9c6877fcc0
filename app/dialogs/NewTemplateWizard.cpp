#include "app/dialogs/NewTemplateWizard.h"

#include "app/dialogs/ReportTemplateWiz1.h"

CNewTemplateWizard::CNewTemplateWizard(const CReportTemplates& templates, const DialogRunner& runDialog,
                                       QWidget* parent)
    : QWizard(parent), m_page(new CReportTemplateWiz1(templates, runDialog, this)) {
    setWindowTitle(tr("New Report Template"));
    // The same look on every desktop; the modern style's banner carries the page's title.
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::NoBackButtonOnLastPage);
    setButtonLayout({QWizard::Stretch, QWizard::FinishButton, QWizard::CancelButton});
    // Our own texts, so that the buttons speak the window's language without Qt's translations.
    setButtonText(QWizard::FinishButton, tr("&Finish"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    addPage(m_page);
}

NewTemplateOptions CNewTemplateWizard::Options() const { return m_page->Options(); }
