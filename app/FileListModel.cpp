#include "app/FileListModel.h"

#include "app/AppStrings.h"
#include "core/Settings.h"
#include "core/NumberFormat.h"
#include "document/FileListText.h"
#include "document/LexitallyDoc.h"

CFileListModel::CFileListModel(CLexitallyDoc& document, bool showCounts, const QString& nameTitle, QObject* parent)
    : QAbstractTableModel(parent),
      m_document(document),
      m_showCounts(showCounts),
      m_nameTitle(nameTitle),
      m_rows(static_cast<int>(document.GetList().Size())) {
    BuildColumns();
    m_document.AddObserver(this);
}

CFileListModel::~CFileListModel() { m_document.RemoveObserver(this); }

int CFileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int CFileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

CFileEntry* CFileListModel::EntryAt(int row) const {
    if (row < 0 || row >= m_rows) return nullptr;
    return &m_document.GetList().At(static_cast<size_t>(row));
}

QVariant CFileListModel::data(const QModelIndex& index, int role) const {
    const CFileEntry* entry = index.isValid() ? EntryAt(index.row()) : nullptr;
    if (!entry) return {};
    const ColumnKind kind = KindOfColumn(index.column());
    if (role == Qt::DisplayRole) return CellText(*entry, kind);
    if (role == Qt::TextAlignmentRole) return Alignment(kind);
    if (role == Qt::ToolTipRole && kind == ColumnKind::Name) return QString::fromStdString(entry->GetPath());
    return {};
}

QString CFileListModel::CellText(const CFileEntry& entry, ColumnKind kind) const {
    switch (kind) {
        case ColumnKind::Name:
            return QString::fromStdString(entry.GetFileName());
        case ColumnKind::Words:
            return FormatCount(entry.GetWords());
        case ColumnKind::Characters:
            return FormatCount(entry.GetCharacters());
        case ColumnKind::Lines:
            return FormatCount(entry.GetStandardLines());
        case ColumnKind::Folder:
            return QString::fromStdString(entry.GetFolder());
    }
    return {};
}

// Numbers line up by their last digit, under titles aligned the same way.
QVariant CFileListModel::Alignment(ColumnKind kind) {
    const bool count = kind != ColumnKind::Name && kind != ColumnKind::Folder;
    return QVariant::fromValue(Qt::Alignment((count ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

QVariant CFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole) return Alignment(KindOfColumn(section));
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (KindOfColumn(section)) {
        case ColumnKind::Name:
            return m_nameTitle;
        case ColumnKind::Words:
            return AppString(IDS_COLUMN_WORDS);
        case ColumnKind::Characters:
            // The header says which characters the column counts.
            return AppString(CachedCharactersWithSpaces() ? IDS_COLUMN_CHARS_WITH_SPACES
                                                          : IDS_COLUMN_CHARS_WITHOUT_SPACES);
        case ColumnKind::Lines:
            return AppString(IDS_COLUMN_LINES);
        case ColumnKind::Folder:
            return AppString(IDS_COLUMN_FOLDER);
    }
    return {};
}

void CFileListModel::BuildColumns() {
    m_columns = {ColumnKind::Name};
    if (m_showCounts) {
        const CountColumns shown = ReadCountColumns();
        if (shown.words) m_columns.push_back(ColumnKind::Words);
        if (shown.characters) m_columns.push_back(ColumnKind::Characters);
        if (shown.lines) m_columns.push_back(ColumnKind::Lines);
    }
    m_columns.push_back(ColumnKind::Folder);
}

void CFileListModel::EntryInserted(size_t index) {
    const int row = static_cast<int>(index);
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void CFileListModel::Update(UpdateHint hint) {
    // Changed cells rather than a reset, so that the selection and the sorted order follow.
    if (hint == UpdateHint::CountsChanged && m_rows > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    if (hint == UpdateHint::OptionsChanged) BuildColumns();
    m_rows = static_cast<int>(m_document.GetList().Size());
    endResetModel();
}

int DefaultColumnWidth(CFileListModel::ColumnKind kind) {
    switch (kind) {
        case CFileListModel::ColumnKind::Name:
            return 150;
        case CFileListModel::ColumnKind::Folder:
            return 350;
        default:
            return 70;
    }
}
