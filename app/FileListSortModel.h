#pragma once
#include <QSortFilterProxyModel>

#include "app/FileListModel.h"

class CFileEntry;

// The file list in the order of the column whose header was clicked: names in natural order
// ("f2" before "f10", case-insensitive), counts by value, folders by path. Rows that compare
// equal keep the document's path order; unsorted, the rows are the document's.
class CFileListSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    CFileListSortModel(CFileListModel& source, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    static int CompareEntries(const CFileEntry& a, const CFileEntry& b, CFileListModel::ColumnKind kind);

    CFileListModel& m_source;
};

// Below zero, zero or above zero as a comes before, with or after b: runs of digits compare
// by their value, the rest case-insensitively.
int CompareNatural(const QString& a, const QString& b);
