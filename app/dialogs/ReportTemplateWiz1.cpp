#include "app/dialogs/ReportTemplateWiz1.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/ReportTemplates.h"

CReportTemplateWiz1::CReportTemplateWiz1(const CReportTemplates& templates, const DialogRunner& runDialog,
                                         QWidget* parent)
    : QWizardPage(parent), m_templates(templates), m_runDialog(runDialog) {
    setTitle(tr("Report template"));
    setSubTitle(tr("The new template is made from the default template and opens in your word processor."));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("templateName"));
    m_name->setMaxLength(CReportTemplates::kMaxNameLength);
    // Finish waits for a name.
    registerField(QStringLiteral("templateName*"), m_name);
    auto* nameForm = new QFormLayout;
    nameForm->addRow(tr("Report template &name:"), m_name);

    m_includeCosts = new QCheckBox(tr("Include &Costs per file"), this);
    m_includeCosts->setObjectName(QStringLiteral("includeCosts"));
    m_includeCounts = new QCheckBox(tr("Include C&ounts per file"), this);
    m_includeCounts->setObjectName(QStringLiteral("includeCounts"));

    auto* basis = new QGroupBox(tr("Costs and Counts based on"), this);
    m_words = new QRadioButton(tr("&Words"), basis);
    m_words->setObjectName(QStringLiteral("basisWords"));
    m_characters = new QRadioButton(tr("C&haracters"), basis);
    m_characters->setObjectName(QStringLiteral("basisCharacters"));
    m_lines = new QRadioButton(tr("&Lines"), basis);
    m_lines->setObjectName(QStringLiteral("basisLines"));
    m_words->setChecked(true);
    auto* basisLayout = new QVBoxLayout(basis);
    for (QRadioButton* button : {m_words, m_characters, m_lines}) basisLayout->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameForm);
    layout->addWidget(m_includeCosts);
    layout->addWidget(m_includeCounts);
    layout->addWidget(basis);
    layout->addStretch();
}

NewTemplateOptions CReportTemplateWiz1::Options() const {
    NewTemplateOptions options;
    // Spaces at either end would only make names that look alike.
    options.name = m_name->text().trimmed();
    options.includeCosts = m_includeCosts->isChecked();
    options.includeCounts = m_includeCounts->isChecked();
    options.basis = m_characters->isChecked() ? ReportBasis::Characters
                    : m_lines->isChecked()    ? ReportBasis::Lines
                                              : ReportBasis::Words;
    return options;
}

std::optional<QString> CReportTemplateWiz1::NameProblem(const QString& name) const {
    if (name.isEmpty()) return tr("Enter a name for the report template.");
    if (auto invalid = CReportTemplates::ValidateTemplateName(name)) return invalid;
    if (QFile::exists(m_templates.PathOf(name)))
        return tr("There is already a report template named '%1'. Choose another name.").arg(name);
    return std::nullopt;
}

bool CReportTemplateWiz1::validatePage() {
    const auto problem = NameProblem(Options().name);
    if (!problem) return true;
    QMessageBox box(QMessageBox::Critical, wizard() ? wizard()->windowTitle() : QString(), *problem, QMessageBox::Ok,
                    this);
    m_runDialog(box);
    m_name->setFocus();
    m_name->selectAll();
    return false;
}
