#pragma once
#include <QObject>
#include <map>

#include "app/Commands.h"
#include "app/Edition.h"

class QAction;

// Every command of the main window as one QAction, created once and shared by the menus
// and the toolbar, so that enabling or checking a command shows everywhere at once.
class CMainActions : public QObject {
    Q_OBJECT
public:
    CMainActions(Edition edition, QObject* parent);
    QAction* Get(Command command) const;

private:
    void Create(Command command, const QString& aboutMenuText);
    void SetAccelerators();
    void DisableCommandsOfOtherParts();

    std::map<Command, QAction*> m_actions;
};
