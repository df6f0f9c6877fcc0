#include "app/ReferenceView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "app/AppStrings.h"
#include "app/FileListMimeData.h"
#include "core/FileEntry.h"
#include "quote/VerbalisDoc.h"

namespace {
constexpr int kNameColumnWidth = 150;
constexpr int kFolderColumnWidth = 350;
}  // namespace

CReferenceView::CReferenceView(CVerbalisDoc& document, IUserInterface& ui, QWidget* parent)
    : QTreeWidget(parent), m_document(document), m_ui(ui), m_remove(new QAction(tr("Remove"), this)) {
    setObjectName(QStringLiteral("referenceView"));
    setHeaderLabels({AppString(IDS_COLUMN_REFERENCE_FILE), AppString(IDS_COLUMN_FOLDER)});
    setColumnWidth(0, kNameColumnWidth);
    setColumnWidth(1, kFolderColumnWidth);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAcceptDrops(true);
    m_remove->setShortcut(QKeySequence::Delete);
    m_remove->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_remove);
    connect(m_remove, &QAction::triggered, this, &CReferenceView::RemoveSelected);
    m_document.AddReferenceObserver(this);
    Refill();
}

CReferenceView::~CReferenceView() { m_document.RemoveReferenceObserver(this); }

void CReferenceView::Update(UpdateHint) { Refill(); }

void CReferenceView::Refill() {
    clear();
    for (const auto& entry : m_document.GetReferenceList()) {
        auto* item = new QTreeWidgetItem(
            this, {QString::fromStdString(entry->GetFileName()), QString::fromStdString(entry->GetFolder())});
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(entry.get())));
        item->setToolTip(0, QString::fromStdString(entry->GetPath()));
    }
}

std::vector<CFileEntry*> CReferenceView::SelectedEntries() const {
    std::vector<CFileEntry*> entries;
    for (QTreeWidgetItem* item : selectedItems())
        entries.push_back(static_cast<CFileEntry*>(item->data(0, Qt::UserRole).value<void*>()));
    return entries;
}

void CReferenceView::AddPaths(const std::vector<std::string>& paths) {
    m_document.ResetFolderAnswer();
    for (const std::string& path : paths) m_document.AddReferencePath(path, m_ui);
}

void CReferenceView::RemoveSelected() {
    const auto entries = SelectedEntries();
    if (!entries.empty()) m_document.RemoveReferenceEntries(entries);
}

void CReferenceView::dragEnterEvent(QDragEnterEvent* event) {
    if (m_dropsAllowed && !LocalFilesFromMimeData(*event->mimeData()).empty()) event->acceptProposedAction();
}

void CReferenceView::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void CReferenceView::dropEvent(QDropEvent* event) {
    const auto paths = LocalFilesFromMimeData(*event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    activateWindow();
    // After the drag has ended, so that the file manager is not kept waiting by the question.
    QTimer::singleShot(0, this, [this, paths] { AddPaths(paths); });
}

void CReferenceView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    m_remove->setEnabled(!selectedItems().isEmpty());
    menu.addAction(m_remove);
    menu.exec(event->globalPos());
    m_remove->setEnabled(true);
}
