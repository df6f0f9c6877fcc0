#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "document/DocumentObserver.h"

class CLexitallyDoc;
class CFileEntry;

// The file list as a table: name, the counts the settings choose, folder. Follows the
// document row by row as files are added, so a large folder never refills the whole table.
class CFileListModel : public QAbstractTableModel, public IDocumentObserver {
    Q_OBJECT
public:
    enum class ColumnKind { Name, Words, Characters, Lines, Folder };

    // Without counts (the quote service) only the name and folder columns are shown.
    CFileListModel(CLexitallyDoc& document, bool showCounts, const QString& nameTitle, QObject* parent = nullptr);
    ~CFileListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    ColumnKind KindOfColumn(int column) const { return m_columns.at(static_cast<size_t>(column)); }
    CFileEntry* EntryAt(int row) const;

    void EntryInserted(size_t index) override;
    void Update(UpdateHint hint) override;

private:
    void BuildColumns();
    QString CellText(const CFileEntry& entry, ColumnKind kind) const;
    static QVariant Alignment(ColumnKind kind);

    CLexitallyDoc& m_document;
    bool m_showCounts;
    QString m_nameTitle;
    std::vector<ColumnKind> m_columns;
    int m_rows = 0;  // the rows the view knows of, which trail the document during a change
};

// The pixel width of each kind of column.
int DefaultColumnWidth(CFileListModel::ColumnKind kind);
