/*
 * Fills a menu bar and a toolbar from an edition's descriptions, adding the same CMainActions
 * objects to both so that enabling or checking a command shows everywhere. Each item is a submenu
 * title, a separator marked by kSeparator, or a command taken from the shared actions.
 */
#include "app/MenuLayout.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/MainActions.h"

namespace {

void AddSeparator(QWidget& widget) {
    // The separator action is owned by the widget it is added to.
    auto* separator = new QAction(&widget);
    separator->setSeparator(true);
    widget.addAction(separator);
}

void AddItem(QMenu& menu, const CMainActions& actions, const MenuItem& item) {
    if (!item.subMenuTitle.isEmpty()) {
        // The submenu is left empty and disabled; code elsewhere finds it by its object name and
        // fills it.
        QMenu* subMenu = menu.addMenu(item.subMenuTitle);
        subMenu->setObjectName(item.objectName);
        subMenu->setEnabled(false);  // until something fills it
    } else if (item.command == kSeparator)
        AddSeparator(menu);
    else
        menu.addAction(actions.Get(item.command));
}

}  // namespace

void BuildMenuBar(QMenuBar& menuBar, const CMainActions& actions, const std::vector<MenuDescription>& menus) {
    for (const MenuDescription& description : menus) {
        // The object name lets later code, such as the reports menu setup, find this menu.
        QMenu* menu = menuBar.addMenu(description.title);
        menu->setObjectName(description.objectName);
        for (const MenuItem& item : description.items) AddItem(*menu, actions, item);
    }
}

void BuildToolBar(QToolBar& toolBar, const CMainActions& actions, const std::vector<Command>& commands) {
    for (Command command : commands) {
        if (command == kSeparator)
            AddSeparator(toolBar);
        else
            toolBar.addAction(actions.Get(command));
    }
}
