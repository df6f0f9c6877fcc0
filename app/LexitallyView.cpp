/*
 * Shows the document's entries through a source model wrapped in a sort proxy, so every row taken
 * from the view or the selection is mapped to the source model before an entry is picked. The
 * constructor wires Open, Remove and Recount into a context menu and into shortcuts bound to the
 * list's focus, then lays out the columns from the stored widths and sort. Each model reset
 * applies that layout again and refreshes which actions are enabled. Resizes and sort clicks by
 * the user are written back to the settings, guarded by m_applyingLayout so that a layout being
 * applied is not stored again.
 */
#include "app/LexitallyView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <unordered_set>

#include "app/Commands.h"
#include "app/DesktopOpen.h"
#include "app/FileListModel.h"
#include "app/FileListSortModel.h"
#include "app/ListLayoutSettings.h"
#include "core/UserInterface.h"
#include "core/FileEntry.h"
#include "core/Strings.h"
#include "document/LexitallyDoc.h"

CLexitallyView::CLexitallyView(CLexitallyDoc& document, IUserInterface& ui, bool showCounts, const QString& nameTitle,
                               QWidget* parent)
    : QTreeView(parent),
      m_document(document),
      m_ui(ui),
      m_model(new CFileListModel(document, showCounts, nameTitle, this)),
      m_sortModel(new CFileListSortModel(*m_model, this)) {
    setModel(m_sortModel);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // keeps laying out thousands of rows cheap
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    // A third click on a header goes back to the document's path order.
    header()->setSortIndicatorClearable(true);

    // The command goes through int to CreateAction, which turns it back into a Command to look up
    // its menu text and status tip.
    m_open = CreateAction(static_cast<int>(Command::Open), &CLexitallyView::OpenSelected);
    m_remove = CreateAction(static_cast<int>(Command::Remove), &CLexitallyView::RemoveSelected);
    m_recount = CreateAction(static_cast<int>(Command::Recount), &CLexitallyView::RecountSelected);
    m_contextMenu = new QMenu(this);
    m_contextMenu->addActions({m_open, m_remove, m_recount});
    // The keys of the list's own commands work while the list has the focus.
    m_remove->setShortcut(QKeySequence::Delete);
    m_recount->setShortcut(Qt::Key_F5);
    // WidgetWithChildrenShortcut, with the actions added to the view, limits Delete, F5 and the
    // open command's key to times when the list or a child of it has the focus.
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

    // The two reset slots run in connection order: ApplyLayout restores widths and sort first,
    // then UpdateActions reflects the selection the reset cleared.
    connect(m_sortModel, &QAbstractItemModel::modelReset, this, &CLexitallyView::ApplyLayout);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CLexitallyView::UpdateActions);
    connect(m_sortModel, &QAbstractItemModel::modelReset, this, &CLexitallyView::UpdateActions);
    connect(header(), &QHeaderView::sectionResized, this, &CLexitallyView::StoreColumnWidth);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &CLexitallyView::StoreSort);
    // A double-click opens the whole selection, not only the clicked row, and does nothing when
    // nothing is selected.
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (selectionModel()->hasSelection()) OpenSelected();
    });
    // The layout comes before sorting is enabled, so setSortingEnabled sorts by the indicator that
    // ApplySort has just set.
    ApplyLayout();
    setSortingEnabled(true);
    UpdateActions();
}

QAction* CLexitallyView::CreateAction(int command, void (CLexitallyView::*handler)()) {
    const CommandInfo info = DescribeCommand(static_cast<Command>(command), {});
    auto* action = new QAction(info.menuText, this);
    action->setStatusTip(info.statusTip);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// The header forgets its sections when the model is reset, and the columns may have changed.
void CLexitallyView::ApplyLayout() {
    // Held for the whole method so that the sectionResized and sortIndicatorChanged signals raised
    // by setColumnWidth and ApplySort do not write the same values back through StoreColumnWidth
    // and StoreSort.
    m_applyingLayout = true;
    const ColumnWidths stored = ReadColumnWidths();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const CFileListModel::ColumnKind kind = m_model->KindOfColumn(column);
        const auto width = stored.find(kind);
        // A column never set by the user is at least as wide as its title (titles differ by language).
        setColumnWidth(column, width != stored.end()
                                   ? width->second
                                   : std::max(DefaultColumnWidth(kind), header()->sectionSizeHint(column)));
        // The name takes what the window gives beyond the other columns.
        header()->setSectionResizeMode(
            column, kind == CFileListModel::ColumnKind::Name ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
    ApplySort();
    m_applyingLayout = false;
}

void CLexitallyView::ApplySort() {
    const ListSort sort = ReadListSort();
    int sortColumn = -1;
    // The last column of the matching kind wins. With no stored column, or a kind the model no
    // longer shows, sortColumn stays -1, and sorting the proxy by -1 returns it to source order.
    for (int column = 0; column < m_model->columnCount(); ++column)
        if (sort.column == m_model->KindOfColumn(column)) sortColumn = column;
    header()->setSortIndicator(sortColumn, sort.order);
    m_sortModel->sort(sortColumn, sort.order);
}

void CLexitallyView::StoreColumnWidth(int column) {
    // Each write reads the stored map first and changes one kind, so the widths kept for other
    // kinds, shown or not, survive.
    if (m_applyingLayout || column < 0 || column >= m_model->columnCount()) return;
    const CFileListModel::ColumnKind kind = m_model->KindOfColumn(column);
    if (kind == CFileListModel::ColumnKind::Name) return;  // follows the window
    ColumnWidths widths = ReadColumnWidths();
    widths[kind] = columnWidth(column);
    WriteColumnWidths(widths);
}

void CLexitallyView::StoreSort(int column, Qt::SortOrder order) {
    if (m_applyingLayout) return;
    ListSort sort;
    // A cleared indicator arrives with column -1 and leaves sort.column empty, which WriteListSort
    // stores as the path order.
    if (column >= 0 && column < m_model->columnCount()) sort.column = m_model->KindOfColumn(column);
    sort.order = order;
    WriteListSort(sort);
}

void CLexitallyView::SetListCommandsAllowed(bool allowed) {
    m_listCommandsAllowed = allowed;
    UpdateActions();
}

void CLexitallyView::UpdateActions() {
    // Open needs only a selection; Remove and Recount also need list commands to be allowed, so
    // they stay disabled while a count runs.
    const bool any = selectionModel()->hasSelection();
    m_open->setEnabled(any);
    for (QAction* action : {m_remove, m_recount}) action->setEnabled(any && m_listCommandsAllowed);
}

CFileEntry* CLexitallyView::EntryAtViewRow(int row) const {
    // Maps a view row through the proxy to its source row in column 0; SelectedEntries skips a
    // null result.
    return m_model->EntryAt(m_sortModel->mapToSource(m_sortModel->index(row, 0)).row());
}

std::vector<CFileEntry*> CLexitallyView::SelectedEntries() const {
    std::vector<int> rows;
    // selectedRows gives column-0 indexes in selection order. Sorting their source rows yields
    // document order whatever the view's sort: view rows 0 and 1 showing source rows 7 and 2 give
    // entries 2 then 7.
    for (const QModelIndex& row : selectionModel()->selectedRows()) rows.push_back(m_sortModel->mapToSource(row).row());
    std::sort(rows.begin(), rows.end());
    std::vector<CFileEntry*> entries;
    for (int row : rows)
        if (CFileEntry* entry = m_model->EntryAt(row)) entries.push_back(entry);
    return entries;
}

// One pass over the rows with ranges of adjacent rows, so that the thousands of files of an
// undone Remove All are selected at once.
void CLexitallyView::SelectEntries(const std::vector<CFileEntry*>& entries) {
    // The set makes each row's membership test constant time, so the pass is linear in the number
    // of rows.
    const std::unordered_set<const CFileEntry*> wanted(entries.begin(), entries.end());
    QItemSelection selection;
    QModelIndex first;
    const int rows = m_sortModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!wanted.count(EntryAtViewRow(row))) continue;
        int last = row;
        while (last + 1 < rows && wanted.count(EntryAtViewRow(last + 1))) ++last;
        selection.select(m_sortModel->index(row, 0), m_sortModel->index(last, m_sortModel->columnCount() - 1));
        if (!first.isValid()) first = m_sortModel->index(row, 0);
        row = last;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (first.isValid()) {
        // NoUpdate moves the current row to the first range without touching the selection just
        // made.
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        scrollTo(first);
    }
}

// The first row left after the first removed one takes its place; at the end of the list,
// the row before it.
CFileEntry* CLexitallyView::EntryAfterSelection() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty()) return nullptr;
    const int first =
        std::min_element(selected.begin(), selected.end(), [](const QModelIndex& a, const QModelIndex& b) {
            return a.row() < b.row();
        })->row();
    // isRowSelected with an empty parent tests the sort model's top-level rows, the only rows this
    // flat list has.
    const auto unselected = [this](int row) { return !selectionModel()->isRowSelected(row, {}); };
    // For example, with rows 3 and 4 selected out of 0–5, row 5 is returned. With 3, 4 and 5
    // selected, the search goes back and returns row 2. With every row selected, nothing is
    // returned and no row is reselected.
    for (int row = first + 1; row < m_sortModel->rowCount(); ++row)
        if (unselected(row)) return EntryAtViewRow(row);
    for (int row = first - 1; row >= 0; --row)
        if (unselected(row)) return EntryAtViewRow(row);
    return nullptr;
}

void CLexitallyView::SetEmptyListHint(const QString& hint) {
    m_emptyListHint = hint;
    // Repaints so that the hint appears or goes at once, without waiting for a model change.
    viewport()->update();
}

void CLexitallyView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    // Drawn after the tree so it lies over the empty viewport; the margins of one line height keep
    // wrapped text off the edges.
    if (m_emptyListHint.isEmpty() || m_sortModel->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                     m_emptyListHint);
}

void CLexitallyView::OpenSelected() {
    for (const CFileEntry* entry : SelectedEntries()) {
        // A nonzero result is an error code. It is reported for that file and the loop goes on
        // with the others.
        if (const int error = OpenWithDesktop(entry->GetPath()))
            m_ui.ShowMessage(FormatString(IDS_FAILED_TO_OPEN, entry->GetPath(), error), MessageIcon::None, false);
    }
}

void CLexitallyView::RemoveSelected() {
    // The next entry is found before the removal, while the selection still marks the rows that
    // are about to go.
    CFileEntry* next = EntryAfterSelection();
    m_document.RemoveEntries(SelectedEntries());
    if (next) SelectEntries({next});
}

// The view does no counting itself; the entries go to whatever is connected to RecountRequested.
void CLexitallyView::RecountSelected() { emit RecountRequested(SelectedEntries()); }

void CLexitallyView::contextMenuEvent(QContextMenuEvent* event) {
    // A keyboard request opens the menu at the current row instead of at the mouse pointer.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowContextMenuAtCurrentRow();
        return;
    }
    // Refreshes the enabled states so that the menu matches the current selection and whether list
    // commands are allowed.
    UpdateActions();
    m_contextMenu->popup(event->globalPos());
}

// From the keyboard the menu opens at the current row, or at the list's corner.
void CLexitallyView::ShowContextMenuAtCurrentRow() {
    UpdateActions();
    const QRect row = visualRect(currentIndex());
    // A current index that is not valid gives a rect that is not valid, and the menu opens at the
    // viewport's top-left corner.
    const QPoint at = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
    m_contextMenu->popup(viewport()->mapToGlobal(at));
}
