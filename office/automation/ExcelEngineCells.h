#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/model/WorkbookModel.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// The filled cells of one worksheet in row order, for lookup by position and for the walk
// from filled cell to filled cell.
class CSheetCellIndex {
public:
    using Position = std::pair<int32_t, int32_t>;  // row, column

    explicit CSheetCellIndex(std::shared_ptr<const Worksheet> sheet);

    const Cell* Find(Position position) const;
    std::optional<Position> Next(Position after) const;
    // Largest row and largest column over the filled cells; A1 for an empty sheet.
    Position LastUsed() const { return m_lastUsed; }

private:
    // Index of the first stored cell at or after the position; the cursor answers a walk's
    // look-ups (this cell, then the next) without a search.
    size_t Locate(Position position) const;

    std::shared_ptr<const Worksheet> m_sheet;
    std::vector<const Cell*> m_cells;  // sorted by position
    Position m_lastUsed{1, 1};
    mutable std::atomic<size_t> m_cursor{0};
};

// A range of a worksheet, named by its top-left cell: the sheet's Cells (A1) or one cell.
class CEngineExcelRange : public office::IExcelRange {
public:
    static constexpr int32_t kMaxRows = 1048576;
    static constexpr int32_t kMaxColumns = 16384;

    CEngineExcelRange(std::shared_ptr<const CSheetCellIndex> cells, int32_t row, int32_t column)
        : m_cells(std::move(cells)), m_row(row), m_column(column) {}

    office::Ref<office::IExcelRange> SpecialCells(int32_t type) override;
    int32_t Row() override { return m_row; }
    int32_t Column() override { return m_column; }
    // Positions relative to this range's top-left cell; null outside the sheet.
    office::Ref<office::IExcelRange> Item(int32_t row, int32_t column) override;
    bool HasFormula() override;
    office::CellValue Value2() override;
    std::optional<std::pair<int32_t, int32_t>> NextUsedCell(int32_t row, int32_t column) override;

private:
    std::shared_ptr<const CSheetCellIndex> m_cells;
    int32_t m_row;
    int32_t m_column;
};

}  // namespace office::automation
