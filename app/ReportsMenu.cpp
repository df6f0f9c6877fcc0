#include "app/ReportsMenu.h"

#include <QAction>
#include <QMenu>

#include "app/EditionProfile.h"
#include "reports/ReportTemplates.h"

namespace {

QMenu* SubMenu(QMenu& menu, const char* objectName) {
    auto* subMenu = menu.findChild<QMenu*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
    Q_ASSERT(subMenu);
    return subMenu;
}

}  // namespace

CReportsMenu::CReportsMenu(QMenu& reportsMenu, QAction& newTemplate, bool newTemplateAllowed,
                           const CReportTemplates& templates, QObject* parent)
    : QObject(parent),
      m_newReport(SubMenu(reportsMenu, menu_names::kNewReport)),
      m_editTemplate(SubMenu(reportsMenu, menu_names::kEditTemplate)),
      m_deleteTemplate(SubMenu(reportsMenu, menu_names::kDeleteTemplate)),
      m_newTemplate(newTemplate),
      m_newTemplateAllowed(newTemplateAllowed),
      m_templates(templates) {
    connect(&reportsMenu, &QMenu::aboutToShow, this, &CReportsMenu::Rebuild);
    Rebuild();
}

void CReportsMenu::Rebuild() {
    const QStringList names = m_templates.MenuNames();
    Fill(*m_newReport, names, kFirstNewReportId, &CReportsMenu::NewReportRequested);
    Fill(*m_editTemplate, names, kFirstEditTemplateId, &CReportsMenu::EditTemplateRequested);
    Fill(*m_deleteTemplate, names, kFirstDeleteTemplateId, &CReportsMenu::DeleteTemplateRequested);
    m_newTemplate.setEnabled(m_newTemplateAllowed && m_templates.CanCreate());
    m_newReport->setEnabled(m_newReportAllowed);
}

void CReportsMenu::SetNewReportAllowed(bool allowed) {
    m_newReportAllowed = allowed;
    m_newReport->setEnabled(allowed);
}

void CReportsMenu::Fill(QMenu& menu, const QStringList& names, int firstId, Request request) {
    // The old items go later: a rebuild may come from the very item being chosen.
    for (QAction* item : menu.actions()) {
        menu.removeAction(item);
        item->deleteLater();
    }
    menu.setEnabled(true);
    if (names.isEmpty()) {
        menu.addAction(tr("(no templates)"))->setEnabled(false);
        return;
    }
    for (int index = 0; index < names.size(); ++index) {
        // Template names cannot hold '&', so a name never turns into a mnemonic.
        QAction* item = menu.addAction(names[index]);
        item->setData(firstId + index);
        connect(item, &QAction::triggered, this, [this, request, name = names[index]] { emit(this->*request)(name); });
    }
}
