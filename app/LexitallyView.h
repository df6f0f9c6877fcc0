#pragma once
#include <QTreeView>
#include <vector>

#include "core/FileEntry.h"
class CFileListModel;
class CLexitallyDoc;
class IUserInterface;
class QAction;
class QMenu;

// The file list: one row per file with its counts. Opens, removes and recounts the selected
// files.
class CLexitallyView : public QTreeView {
    Q_OBJECT
public:
    CLexitallyView(CLexitallyDoc& document, IUserInterface& ui, bool showCounts, const QString& nameTitle,
                   QWidget* parent = nullptr);

    CFileListModel& Model() const { return *m_model; }
    // The selected entries in list order.
    std::vector<CFileEntry*> SelectedEntries() const;

    void OpenSelected();
    void RemoveSelected();
    void RecountSelected();

    QAction* OpenAction() const { return m_open; }
    QAction* RemoveAction() const { return m_remove; }
    QAction* RecountAction() const { return m_recount; }
    // Remove and Recount wait while a count runs.
    void SetListCommandsAllowed(bool allowed);

signals:
    // The selected files are to be counted again (the window counts in the background).
    void RecountRequested(const std::vector<CFileEntry*>& entries);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowContextMenuAtCurrentRow();
    QAction* CreateAction(int command, void (CLexitallyView::*handler)());
    void ApplyColumnWidths();
    void UpdateActions();

    CLexitallyDoc& m_document;
    IUserInterface& m_ui;
    CFileListModel* m_model;
    QAction* m_open;
    QAction* m_remove;
    QAction* m_recount;
    QMenu* m_contextMenu;
    bool m_listCommandsAllowed = true;
};
