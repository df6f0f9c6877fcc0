#include "app/LexitallyView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>

#include "app/Commands.h"
#include "app/DesktopOpen.h"
#include "app/FileListModel.h"
#include "core/UserInterface.h"
#include "core/FileEntry.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"

CLexitallyView::CLexitallyView(CLexitallyDoc& document, IUserInterface& ui, bool showCounts, const QString& nameTitle,
                               QWidget* parent)
    : QTreeView(parent),
      m_document(document),
      m_ui(ui),
      m_model(new CFileListModel(document, showCounts, nameTitle, this)) {
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // keeps laying out thousands of rows cheap
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setStretchLastSection(true);

    m_open = CreateAction(static_cast<int>(Command::Open), &CLexitallyView::OpenSelected);
    m_remove = CreateAction(static_cast<int>(Command::Remove), &CLexitallyView::RemoveSelected);
    m_recount = CreateAction(static_cast<int>(Command::Recount), &CLexitallyView::RecountSelected);
    m_contextMenu = new QMenu(this);
    m_contextMenu->addActions({m_open, m_remove, m_recount});
    // The keys of the list's own commands work while the list has the focus.
    m_remove->setShortcut(QKeySequence::Delete);
    m_recount->setShortcut(Qt::Key_F5);
    for (QAction* action : {m_open, m_remove, m_recount}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    // Shift+F10 opens the context menu as the Menu key does.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::SHIFT | Qt::Key_F10);
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QAction::triggered, this, &CLexitallyView::ShowContextMenuAtCurrentRow);
    addAction(menuKey);

    connect(m_model, &QAbstractItemModel::modelReset, this, &CLexitallyView::ApplyColumnWidths);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CLexitallyView::UpdateActions);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CLexitallyView::UpdateActions);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (selectionModel()->hasSelection()) OpenSelected();
    });
    ApplyColumnWidths();
    UpdateActions();
}

QAction* CLexitallyView::CreateAction(int command, void (CLexitallyView::*handler)()) {
    const CommandInfo info = DescribeCommand(static_cast<Command>(command), {});
    auto* action = new QAction(info.menuText, this);
    action->setStatusTip(info.statusTip);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void CLexitallyView::ApplyColumnWidths() {
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnWidth(column, DefaultColumnWidth(m_model->KindOfColumn(column)));
}

void CLexitallyView::SetListCommandsAllowed(bool allowed) {
    m_listCommandsAllowed = allowed;
    UpdateActions();
}

void CLexitallyView::UpdateActions() {
    const bool any = selectionModel()->hasSelection();
    m_open->setEnabled(any);
    for (QAction* action : {m_remove, m_recount}) action->setEnabled(any && m_listCommandsAllowed);
}

std::vector<CFileEntry*> CLexitallyView::SelectedEntries() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<CFileEntry*> entries;
    for (const QModelIndex& row : rows)
        if (CFileEntry* entry = m_model->EntryAt(row.row())) entries.push_back(entry);
    return entries;
}

void CLexitallyView::OpenSelected() {
    for (const CFileEntry* entry : SelectedEntries()) {
        if (const int error = OpenWithDesktop(entry->GetPath()))
            m_ui.ShowMessage(FormatString(IDS_FAILED_TO_OPEN, entry->GetPath(), error), MessageIcon::None, false);
    }
}

void CLexitallyView::RemoveSelected() { m_document.RemoveEntries(SelectedEntries()); }

void CLexitallyView::RecountSelected() { emit RecountRequested(SelectedEntries()); }

void CLexitallyView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowContextMenuAtCurrentRow();
        return;
    }
    UpdateActions();
    m_contextMenu->popup(event->globalPos());
}

// From the keyboard the menu opens at the current row, or at the list's corner.
void CLexitallyView::ShowContextMenuAtCurrentRow() {
    UpdateActions();
    const QRect row = visualRect(currentIndex());
    const QPoint at = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
    m_contextMenu->popup(viewport()->mapToGlobal(at));
}
