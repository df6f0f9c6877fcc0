#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class CReportTemplates;
class QAction;
class QMenu;

// The Reports menu's sub-menus, one item per report template: New (a report from it), Edit
// Template and Delete Template. They are filled afresh whenever the menu opens, so templates
// added or removed by other means show up, and New Template is enabled only while another
// template can be made.
class CReportsMenu : public QObject {
    Q_OBJECT
public:
    // Each sub-menu's items have consecutive command identifiers from these.
    static constexpr int kFirstNewReportId = 32797;
    static constexpr int kFirstEditTemplateId = 32828;
    static constexpr int kFirstDeleteTemplateId = 32859;

    // Takes over the sub-menus that reportsMenu holds (found by their object names).
    // newTemplateAllowed: whether the edition lets the user choose New Template at all.
    CReportsMenu(QMenu& reportsMenu, QAction& newTemplate, bool newTemplateAllowed, const CReportTemplates& templates,
                 QObject* parent);

    void Rebuild();
    // A report needs the whole list: New is unavailable while files are being counted.
    void SetNewReportAllowed(bool allowed);

    QMenu& NewReportMenu() const { return *m_newReport; }
    QMenu& EditTemplateMenu() const { return *m_editTemplate; }
    QMenu& DeleteTemplateMenu() const { return *m_deleteTemplate; }

signals:
    void NewReportRequested(const QString& templateName);
    void EditTemplateRequested(const QString& templateName);
    void DeleteTemplateRequested(const QString& templateName);

private:
    using Request = void (CReportsMenu::*)(const QString&);
    void Fill(QMenu& menu, const QStringList& names, int firstId, Request request);

    QMenu* m_newReport;
    QMenu* m_editTemplate;
    QMenu* m_deleteTemplate;
    QAction& m_newTemplate;
    bool m_newTemplateAllowed;
    bool m_newReportAllowed = true;
    const CReportTemplates& m_templates;
};
