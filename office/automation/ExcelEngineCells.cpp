/*
 * Looks up the cells of one worksheet for ranges. The index keeps pointers to the sheet's cells
 * sorted by (row, column), along with the largest row and column seen. A range is an anchor
 * position over a shared index. Find and Next both go through Locate, which first tries the cursor
 * left by the previous call and the slot after it, then falls back to a binary search. This makes
 * walking the cells in order, or reading neighbouring cells one after another, cost constant time
 * per step. The cursor is only a hint, so a stale value just costs a search.
 */
#include "office/automation/ExcelEngineCells.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "office/automation/EngineSupport.h"

namespace office::automation {

namespace {

constexpr int32_t kLastUsedCell = 11;
constexpr uint16_t kNoCellsFound = 1004;

CSheetCellIndex::Position PositionOf(const Cell* cell) { return {cell->row, cell->column}; }

}  // namespace

CSheetCellIndex::CSheetCellIndex(std::shared_ptr<const Worksheet> sheet) : m_sheet(std::move(sheet)) {
    m_cells.reserve(m_sheet->cells.size());
    for (const Cell& cell : m_sheet->cells) {
        m_cells.push_back(&cell);
        // Row and column maxima are taken separately, so cells at (5, 1) and (2, 9) give a last
        // used position of (5, 9), which holds no cell.
        m_lastUsed.first = std::max(m_lastUsed.first, cell.row);
        m_lastUsed.second = std::max(m_lastUsed.second, cell.column);
    }
    // Readers give row order already; a damaged file may not, and the walk relies on it.
    const auto byPosition = [](const Cell* a, const Cell* b) { return PositionOf(a) < PositionOf(b); };
    // stable_sort keeps cells stored twice at one position in their stored order, so Find returns
    // the first one stored.
    if (!std::is_sorted(m_cells.begin(), m_cells.end(), byPosition))
        std::stable_sort(m_cells.begin(), m_cells.end(), byPosition);
}

// Returns the lower bound: the index of the first cell at or after position, or the cell count
// when every cell lies before it.
size_t CSheetCellIndex::Locate(Position position) const {
    const size_t cursor = m_cursor.load(std::memory_order_relaxed);
    for (size_t candidate : {cursor, cursor + 1}) {
        // The cursor may equal the cell count after Next reached the end, so cursor + 1 can fall
        // past it.
        if (candidate > m_cells.size()) break;
        const bool atOrAfter = candidate == m_cells.size() || !(PositionOf(m_cells[candidate]) < position);
        const bool before = candidate == 0 || PositionOf(m_cells[candidate - 1]) < position;
        if (atOrAfter && before) {
            m_cursor.store(candidate, std::memory_order_relaxed);
            return candidate;
        }
    }
    auto found = std::lower_bound(m_cells.begin(), m_cells.end(), position,
                                  [](const Cell* cell, const Position& wanted) { return PositionOf(cell) < wanted; });
    const size_t index = static_cast<size_t>(found - m_cells.begin());
    m_cursor.store(index, std::memory_order_relaxed);
    return index;
}

const Cell* CSheetCellIndex::Find(Position position) const {
    const size_t index = Locate(position);
    // Gives nullptr for a position that holds no cell, including any position beyond the last
    // cell.
    return index < m_cells.size() && PositionOf(m_cells[index]) == position ? m_cells[index] : nullptr;
}

std::optional<CSheetCellIndex::Position> CSheetCellIndex::Next(Position after) const {
    size_t index = Locate(after);
    // Cells stored twice at one position (a damaged file) are passed as one.
    while (index < m_cells.size() && PositionOf(m_cells[index]) == after) ++index;
    if (index == m_cells.size()) return std::nullopt;
    // Leaves the cursor on the returned cell, so the next Next from that position matches at the
    // cursor without a search.
    m_cursor.store(index, std::memory_order_relaxed);
    return PositionOf(m_cells[index]);
}

office::Ref<office::IExcelRange> CEngineExcelRange::SpecialCells(int32_t type) {
    // The last used cell is the only kind handled; any other type fails with an error carrying
    // kNoCellsFound.
    if (type != kLastUsedCell)
        throw CDispatchException(scode::kExcelError, kErrorSource, "No cells were found.", kNoCellsFound);
    const auto [row, column] = m_cells->LastUsed();
    return std::make_shared<CEngineExcelRange>(m_cells, row, column);
}

office::Ref<office::IExcelRange> CEngineExcelRange::Item(int32_t row, int32_t column) {
    // Positions are relative to the anchor: on a range at (5, 5), Item(1, 1) is (5, 5) and Item(2,
    // 3) is (6, 7). The sums are done in 64 bits so that large arguments cannot overflow before
    // the bounds check, which gives nullptr instead of throwing.
    const int64_t absoluteRow = int64_t{m_row} + row - 1;
    const int64_t absoluteColumn = int64_t{m_column} + column - 1;
    if (absoluteRow < 1 || absoluteRow > kMaxRows || absoluteColumn < 1 || absoluteColumn > kMaxColumns) return nullptr;
    return std::make_shared<CEngineExcelRange>(m_cells, static_cast<int32_t>(absoluteRow),
                                               static_cast<int32_t>(absoluteColumn));
}

bool CEngineExcelRange::HasFormula() {
    const Cell* cell = m_cells->Find({m_row, m_column});
    return cell && cell->hasFormula;
}

office::CellValue CEngineExcelRange::Value2() {
    office::CellValue value;
    const Cell* cell = m_cells->Find({m_row, m_column});
    // An empty position keeps the value as default-constructed. Only string cells carry text; for
    // the other kinds just the type is set.
    if (!cell) return value;
    switch (cell->kind) {
        case CellKind::String:
            value.type = office::CellValue::Type::String;
            value.text = cell->text;
            break;
        case CellKind::Number:
            value.type = office::CellValue::Type::Number;
            break;
        case CellKind::Boolean:
            value.type = office::CellValue::Type::Boolean;
            break;
        case CellKind::Error:
            value.type = office::CellValue::Type::Error;
            break;
    }
    return value;
}

// The position is absolute, not relative to this range's anchor. The result is the first cell
// strictly after it in row order, or nullopt when there is none.
std::optional<std::pair<int32_t, int32_t>> CEngineExcelRange::NextUsedCell(int32_t row, int32_t column) {
    return m_cells->Next({row, column});
}

}  // namespace office::automation
