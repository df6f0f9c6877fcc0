/*
 * Turns the list's column widths, its sort and the window size into short texts under settings
 * keys, and parses them back. Column kinds are stored by the names in one table, so the text does
 * not depend on the enum's values. Reading drops any part whose name is unknown or whose number
 * fails the range check, and keeps the rest. With nothing stored, reading gives no widths, no sort
 * column and no window size.
 */
#include "app/ListLayoutSettings.h"

#include <QStringList>

#include "core/Settings.h"

namespace {

using Kind = CFileListModel::ColumnKind;

constexpr std::pair<Kind, const char*> kKindNames[] = {
    {Kind::Name, "Name"},   {Kind::Words, "Words"},   {Kind::Characters, "Characters"},
    {Kind::Lines, "Lines"}, {Kind::Folder, "Folder"},
};
constexpr int kMinimumWidth = 16;
// The upper bound for every extent, column widths and window sides alike.
constexpr int kMaximumExtent = 20000;
constexpr QSize kMinimumWindow(320, 200);

QString KindName(Kind kind) {
    for (const auto& [known, name] : kKindNames)
        if (known == kind) return QLatin1String(name);
    return {};
}

std::optional<Kind> KindNamed(const QString& text) {
    for (const auto& [kind, name] : kKindNames)
        if (text == QLatin1String(name)) return kind;
    return std::nullopt;
}

QString ReadString(const char* name) { return QString::fromStdString(Settings().GetProfileString("", name, "")); }

void WriteString(const char* name, const QString& value) {
    Settings().WriteProfileString("", name, value.toStdString());
}

// For example, "70" with a minimum of 16 gives 70, while "8", "abc" or "25000" give nothing.
std::optional<int> Extent(const QString& text, int minimum) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > kMaximumExtent) return std::nullopt;
    return value;
}

}  // namespace

ColumnWidths ReadColumnWidths() {
    ColumnWidths widths;
    // For example, "Words=70,Bogus=9,Folder=5" gives only Words at 70: Bogus names no kind, and 5
    // is under the minimum of 16.
    for (const QString& part : ReadString(settings::kListColumnWidths).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto kind = KindNamed(part.section(QLatin1Char('='), 0, 0));
        const auto width = Extent(part.section(QLatin1Char('='), 1), kMinimumWidth);
        if (kind && width) widths[*kind] = *width;
    }
    return widths;
}

void WriteColumnWidths(const ColumnWidths& widths) {
    QStringList parts;
    for (const auto& [kind, width] : widths) parts << KindName(kind) + QLatin1Char('=') + QString::number(width);
    WriteString(settings::kListColumnWidths, parts.join(QLatin1Char(',')));
}

ListSort ReadListSort() {
    const QStringList words = ReadString(settings::kListSort).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ListSort sort;
    // Anything other than exactly two words ending in a known order gives the default: no column,
    // ascending. A known order with an unknown name keeps that order but still no column.
    if (words.size() != 2 || !(words[1] == QLatin1String("ascending") || words[1] == QLatin1String("descending")))
        return sort;
    sort.column = KindNamed(words[0]);
    sort.order = words[1] == QLatin1String("descending") ? Qt::DescendingOrder : Qt::AscendingOrder;
    return sort;
}

void WriteListSort(const ListSort& sort) {
    // Without a column the setting is emptied, and an empty setting reads back as the default.
    if (!sort.column) return WriteString(settings::kListSort, {});
    const QLatin1String order(sort.order == Qt::DescendingOrder ? "descending" : "ascending");
    WriteString(settings::kListSort, KindName(*sort.column) + QLatin1Char(' ') + order);
}

std::optional<QSize> ReadWindowSize() {
    const QString text = ReadString(settings::kWindowSize);
    // "860x560" gives 860 by 560; a width under 320 or a height under 200 drops the whole size.
    const auto width = Extent(text.section(QLatin1Char('x'), 0, 0), kMinimumWindow.width());
    const auto height = Extent(text.section(QLatin1Char('x'), 1), kMinimumWindow.height());
    if (!width || !height) return std::nullopt;
    return QSize(*width, *height);
}

void WriteWindowSize(QSize size) {
    WriteString(settings::kWindowSize, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}
