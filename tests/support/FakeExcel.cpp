#include "support/FakeExcel.h"

namespace fake {

bool Cell::HasFormula() {
    auto found = m_cells.filled.find({m_row, m_column});
    return found != m_cells.filled.end() && found->second.formula;
}

office::CellValue Cell::Value2() {
    auto found = m_cells.filled.find({m_row, m_column});
    return found == m_cells.filled.end() ? office::CellValue() : found->second.value;
}

Ref<office::IExcelRange> Cells::SpecialCells(int32_t type) {
    if (type != 11) throw COleException(scode::kMemberNotFound);
    int32_t lastRow = 1;
    int32_t lastColumn = 1;
    for (const auto& [position, content] : filled) {
        lastRow = std::max(lastRow, position.first);
        lastColumn = std::max(lastColumn, position.second);
    }
    return std::make_shared<Cell>(*this, lastRow, lastColumn);
}

Ref<office::IExcelRange> Cells::Item(int32_t row, int32_t column) {
    visited.emplace_back(row, column);
    return std::make_shared<Cell>(*this, row, column);
}

std::optional<std::pair<int32_t, int32_t>> Cells::NextUsedCell(int32_t row, int32_t column) {
    auto next = filled.upper_bound({row, column});
    if (next == filled.end()) return std::nullopt;
    return next->first;
}

Cells& Cells::Text(int32_t row, int32_t column, const QString& text, bool formula) {
    filled[{row, column}] = {{office::CellValue::Type::String, text}, formula};
    return *this;
}

Cells& Cells::Number(int32_t row, int32_t column) {
    filled[{row, column}] = {{office::CellValue::Type::Number, QString()}, false};
    return *this;
}

void Workbook::Close(std::optional<bool>, std::optional<std::string>, std::optional<bool>) {
    closed = true;
    if (closeError) throw *closeError;
}

Ref<Worksheet> Workbook::AddSheet() {
    sheets->items.push_back(std::make_shared<Worksheet>());
    return sheets->items.back();
}

Ref<office::IExcelWorkbook> Workbooks::Open(const office::WorkbookOpenArguments& arguments) {
    auto found = files.find(arguments.fileName);
    if (found == files.end()) throw CDispatchException(scode::kDispatchException, "Fake", "No such workbook");
    return found->second;
}

}  // namespace fake
