#pragma once
#include <QObject>
#include <map>

#include "app/Commands.h"

class CEditionProfile;
class QAction;

// Every command of the main window as one QAction, created once and shared by the menus
// and the toolbar, so that enabling or checking a command shows everywhere at once. Commands
// that the edition does not offer exist too, disabled, so that the window connects them all.
class CMainActions : public QObject {
    Q_OBJECT
public:
    CMainActions(const CEditionProfile& profile, QObject* parent);
    QAction* Get(Command command) const;

private:
    void Create(Command command, const QString& aboutMenuText);
    void SetAccelerators();

    std::map<Command, QAction*> m_actions;
};
