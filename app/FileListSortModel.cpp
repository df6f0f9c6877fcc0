#include "app/FileListSortModel.h"

#include "app/FileListModel.h"
#include "core/FileEntry.h"

namespace {

template <typename T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

qsizetype DigitRunEnd(const QString& text, qsizetype from) {
    while (from < text.size() && text[from].isDigit()) ++from;
    return from;
}

// Both runs hold digits only; leading zeros do not change the value, so "007" equals "7".
int CompareDigitRuns(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
    if (a.size() != b.size()) return Compare(a.size(), b.size());
    return a.compare(b);
}

}  // namespace

int CompareNatural(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype aEnd = DigitRunEnd(a, i);
            const qsizetype bEnd = DigitRunEnd(b, j);
            if (const int order = CompareDigitRuns(QStringView(a).mid(i, aEnd - i), QStringView(b).mid(j, bEnd - j)))
                return order;
            i = aEnd;
            j = bEnd;
            continue;
        }
        if (const int order = QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive))
            return order;
        ++i;
        ++j;
    }
    return Compare(a.size() - i, b.size() - j);
}

CFileListSortModel::CFileListSortModel(CFileListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source) {
    setSourceModel(&source);
}

// The proxy sorts the order it shows, not the document's: equal rows are ordered by their
// path order here, in either direction, so that they do not keep the previous column's order.
bool CFileListSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const CFileEntry* a = m_source.EntryAt(left.row());
    const CFileEntry* b = m_source.EntryAt(right.row());
    if (!a || !b) return false;
    if (const int order = CompareEntries(*a, *b, m_source.KindOfColumn(left.column()))) return order < 0;
    return sortOrder() == Qt::DescendingOrder ? right.row() < left.row() : left.row() < right.row();
}

int CFileListSortModel::CompareEntries(const CFileEntry& a, const CFileEntry& b, CFileListModel::ColumnKind kind) {
    switch (kind) {
        case CFileListModel::ColumnKind::Name:
            return CompareNatural(QString::fromStdString(a.GetFileName()), QString::fromStdString(b.GetFileName()));
        case CFileListModel::ColumnKind::Words:
            return Compare(a.GetWords(), b.GetWords());
        case CFileListModel::ColumnKind::Characters:
            return Compare(a.GetCharacters(), b.GetCharacters());
        case CFileListModel::ColumnKind::Lines:
            return Compare(a.GetStandardLines(), b.GetStandardLines());
        case CFileListModel::ColumnKind::Folder:
            return ComparePaths(a.GetFolder(), b.GetFolder());
    }
    return 0;
}
