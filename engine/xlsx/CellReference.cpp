#include "engine/xlsx/CellReference.h"

namespace engine::xlsx {

std::optional<CellPosition> ParseCellReference(QStringView reference) {
    qsizetype pos = 0;
    int column = 0;
    for (; pos < reference.size() && pos < 3; ++pos) {
        const char16_t letter = reference[pos].toUpper().unicode();
        if (letter < u'A' || letter > u'Z') {
            break;
        }
        column = column * 26 + (letter - u'A' + 1);
    }
    const QStringView digits = reference.mid(pos);
    if (pos == 0 || digits.isEmpty() || digits.size() > 7 || digits[0] == u'0') {
        return std::nullopt;
    }
    int row = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9') {
            return std::nullopt;
        }
        row = row * 10 + (digit.unicode() - u'0');
    }
    if (row > kMaxRows || column > kMaxColumns) {
        return std::nullopt;
    }
    return CellPosition{row, column};
}

}  // namespace engine::xlsx
