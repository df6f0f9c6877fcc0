#pragma once
#include <vector>

#include "app/EditionProfile.h"

class CMainActions;
class QMenuBar;
class QToolBar;

// Lays out an edition's menus and toolbar from the shared actions.
void BuildMenuBar(QMenuBar& menuBar, const CMainActions& actions, const std::vector<MenuDescription>& menus);
void BuildToolBar(QToolBar& toolBar, const CMainActions& actions, const std::vector<Command>& commands);
