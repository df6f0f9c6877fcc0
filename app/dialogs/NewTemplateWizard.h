#pragma once
#include <QWizard>

#include "app/DialogRunner.h"
#include "reports/TemplateCreator.h"

class CReportTemplates;
class CReportTemplateWiz1;

// "New Report Template": one page, Finish and Cancel. What the user chose is read from
// Options() once it has been accepted.
class CNewTemplateWizard : public QWizard {
    Q_OBJECT
public:
    CNewTemplateWizard(const CReportTemplates& templates, const DialogRunner& runDialog, QWidget* parent = nullptr);

    NewTemplateOptions Options() const;
    CReportTemplateWiz1& Page() const { return *m_page; }

private:
    CReportTemplateWiz1* m_page;
};
