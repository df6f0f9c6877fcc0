#pragma once
#include <QTreeView>
#include <vector>

#include "core/FileEntry.h"
class CFileListModel;
class CFileListSortModel;
class CLexitallyDoc;
class IUserInterface;
class QAction;
class QMenu;

// The file list: one row per file with its counts, sorted by the column whose header was
// clicked. Opens, removes and recounts the selected files, and keeps its column widths and
// sort order in the settings.
class CLexitallyView : public QTreeView {
    Q_OBJECT
public:
    CLexitallyView(CLexitallyDoc& document, IUserInterface& ui, bool showCounts, const QString& nameTitle,
                   QWidget* parent = nullptr);

    CFileListModel& Model() const { return *m_model; }
    // The selected entries in list order.
    std::vector<CFileEntry*> SelectedEntries() const;
    // Selects exactly these listed entries and makes the first one in view order current.
    void SelectEntries(const std::vector<CFileEntry*>& entries);
    // Shown in the middle of the list while it is empty.
    void SetEmptyListHint(const QString& hint);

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
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowContextMenuAtCurrentRow();
    QAction* CreateAction(int command, void (CLexitallyView::*handler)());
    void ApplyLayout();
    void ApplySort();
    void StoreColumnWidth(int column);
    void StoreSort(int column, Qt::SortOrder order);
    void UpdateActions();
    CFileEntry* EntryAtViewRow(int row) const;
    // The entry that becomes current when the selected ones are removed.
    CFileEntry* EntryAfterSelection() const;

    CLexitallyDoc& m_document;
    IUserInterface& m_ui;
    CFileListModel* m_model;
    CFileListSortModel* m_sortModel;
    QString m_emptyListHint;
    bool m_applyingLayout = false;  // the layout set from the settings is not written back
    QAction* m_open;
    QAction* m_remove;
    QAction* m_recount;
    QMenu* m_contextMenu;
    bool m_listCommandsAllowed = true;
};
