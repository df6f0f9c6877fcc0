#pragma once
#include "app/Edition.h"

class CMainActions;
class QMenuBar;
class QToolBar;

// The menus and the toolbar of each edition, laid out from the shared actions.
void BuildMenuBar(QMenuBar& menuBar, const CMainActions& actions, Edition edition);
void BuildToolBar(QToolBar& toolBar, const CMainActions& actions, Edition edition);
