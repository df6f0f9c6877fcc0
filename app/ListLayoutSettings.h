#pragma once
#include <QSize>
#include <QString>
#include <map>
#include <optional>

#include "app/FileListModel.h"

// The file list's layout and the window's size, kept across runs in the settings store as
// readable text ("Words=70,Folder=350", "Words descending", "860x560"). Values that do not
// read back as sensible ones are ignored, so a hand-edited file cannot hide the list.

using ColumnWidths = std::map<CFileListModel::ColumnKind, int>;
ColumnWidths ReadColumnWidths();
void WriteColumnWidths(const ColumnWidths& widths);

// No column: the document's path order.
struct ListSort {
    std::optional<CFileListModel::ColumnKind> column;
    Qt::SortOrder order = Qt::AscendingOrder;
};
ListSort ReadListSort();
void WriteListSort(const ListSort& sort);

std::optional<QSize> ReadWindowSize();
void WriteWindowSize(QSize size);
