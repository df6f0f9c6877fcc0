#pragma once
#include <QTreeWidget>
#include <vector>

#include "document/DocumentObserver.h"

class CFileEntry;
class CVerbalisDoc;
class IUserInterface;
class QAction;

// The quote service's reference files, below the file list: files that travel with a quote
// uncounted. Takes dropped files and folders (folders after the folder question) and
// removes the selected rows from its context menu.
class CReferenceView : public QTreeWidget, private IDocumentObserver {
    Q_OBJECT
public:
    CReferenceView(CVerbalisDoc& document, IUserInterface& ui, QWidget* parent = nullptr);
    ~CReferenceView() override;

    void AddPaths(const std::vector<std::string>& paths);
    void RemoveSelected();
    QAction* RemoveAction() const { return m_remove; }
    // Drops wait while a count runs.
    void SetDropsAllowed(bool allowed) { m_dropsAllowed = allowed; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void EntryInserted(size_t) override {}
    void Update(UpdateHint hint) override;
    void Refill();
    std::vector<CFileEntry*> SelectedEntries() const;

    CVerbalisDoc& m_document;
    IUserInterface& m_ui;
    QAction* m_remove;
    bool m_dropsAllowed = true;
};
