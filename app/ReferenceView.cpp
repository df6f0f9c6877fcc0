#include "app/ReferenceView.h"

#include <QDragEnterEvent>
#include <QHeaderView>

#include "app/AppStrings.h"

CReferenceView::CReferenceView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderLabels({AppString(IDS_COLUMN_REFERENCE_FILE), AppString(IDS_COLUMN_FOLDER)});
    setColumnWidth(0, 150);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAcceptDrops(true);
}

void CReferenceView::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
