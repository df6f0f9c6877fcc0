#pragma once
#include <QString>
#include <string>
#include <vector>

#include "app/DialogRunner.h"

class CBackgroundCount;
class CCounterRegistry;
class CLexitallyDoc;
class QWidget;

// The file-list commands of the menus: adding files and folders, pasting file names,
// copying or cutting the list as text, emptying it and pricing it. The document itself
// knows no dialogs; these handlers ask the user and then call it.
class CDocumentCommands {
public:
    CDocumentCommands(CLexitallyDoc& document, QWidget& window, DialogRunner& runDialog);
    // The count that adds files, and the prototypes whose extensions the Add dialog offers.
    void SetCounting(CBackgroundCount& counting, const CCounterRegistry& registry);

    void AddFiles();
    void AddFolder();
    void PasteFiles();
    // Files and folders of one drop or paste, in their order; a folder is asked about anew.
    void AddPaths(const std::vector<std::string>& paths);
    void CopyList();
    void CutList();
    void RemoveAll();
    void ShowCosts();

private:
    CLexitallyDoc& m_document;
    QWidget& m_window;
    DialogRunner& m_runDialog;
    CBackgroundCount* m_counting = nullptr;
    const CCounterRegistry* m_registry = nullptr;
};

// "File Open Path" after files were chosen: the folder of the first one, ending in "/".
QString FolderOfChosenFiles(const QStringList& files);
