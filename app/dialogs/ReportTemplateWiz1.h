#pragma once
#include <QWizardPage>

#include "app/DialogRunner.h"
#include "reports/TemplateCreator.h"

class CReportTemplates;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The New Template wizard's page: the template's name, whether the costs and the counts of
// each file go into it, and the unit they are based on.
class CReportTemplateWiz1 : public QWizardPage {
    Q_OBJECT
public:
    // Problems with the name are shown through runDialog, which the page does not keep beyond
    // the wizard.
    CReportTemplateWiz1(const CReportTemplates& templates, const DialogRunner& runDialog, QWidget* parent = nullptr);

    NewTemplateOptions Options() const;

    // Keeps the wizard open, showing why, while the name cannot be a new template's.
    bool validatePage() override;

private:
    std::optional<QString> NameProblem(const QString& name) const;

    const CReportTemplates& m_templates;
    const DialogRunner& m_runDialog;
    QLineEdit* m_name;
    QCheckBox* m_includeCosts;
    QCheckBox* m_includeCounts;
    QRadioButton* m_words;
    QRadioButton* m_characters;
    QRadioButton* m_lines;
};
