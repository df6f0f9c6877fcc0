#pragma once
// A fake spreadsheet application built in code, for driving the spreadsheet counter.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "support/FakeWord.h"

namespace fake {

struct CellContent {
    office::CellValue value;
    bool formula = false;
};

class Cells;

class Cell : public office::IExcelRange {
public:
    Cell(Cells& cells, int32_t row, int32_t column) : m_cells(cells), m_row(row), m_column(column) {}
    Ref<office::IExcelRange> SpecialCells(int32_t) override { throw COleException(scode::kMemberNotFound); }
    int32_t Row() override { return m_row; }
    int32_t Column() override { return m_column; }
    Ref<office::IExcelRange> Item(int32_t, int32_t) override { return nullptr; }
    bool HasFormula() override;
    office::CellValue Value2() override;
    std::optional<std::pair<int32_t, int32_t>> NextUsedCell(int32_t, int32_t) override { return std::nullopt; }

private:
    Cells& m_cells;
    int32_t m_row;
    int32_t m_column;
};

// A sheet's cells: the filled ones by position. Records every cell that Item hands out.
class Cells : public office::IExcelRange {
public:
    Ref<office::IExcelRange> SpecialCells(int32_t type) override;  // 11: the last used cell
    int32_t Row() override { return 1; }
    int32_t Column() override { return 1; }
    Ref<office::IExcelRange> Item(int32_t row, int32_t column) override;
    bool HasFormula() override { return false; }
    office::CellValue Value2() override { return {}; }
    std::optional<std::pair<int32_t, int32_t>> NextUsedCell(int32_t row, int32_t column) override;

    Cells& Text(int32_t row, int32_t column, const QString& text, bool formula = false);
    Cells& Number(int32_t row, int32_t column);

    std::map<std::pair<int32_t, int32_t>, CellContent> filled;
    std::vector<std::pair<int32_t, int32_t>> visited;
};

class ExcelShape;
using ExcelShapes = List<office::IExcelShapes, office::IExcelShape, ExcelShape>;

class ExcelCharacters : public office::IExcelCharacters {
public:
    explicit ExcelCharacters(std::optional<QString> t) : text(std::move(t)) {}
    std::optional<QString> Text() override { return text; }
    std::optional<QString> text;
};

class ExcelTextFrame : public office::IExcelTextFrame {
public:
    explicit ExcelTextFrame(std::optional<QString> t) : characters(std::make_shared<ExcelCharacters>(std::move(t))) {}
    Ref<office::IExcelCharacters> Characters() override { return characters; }
    Ref<ExcelCharacters> characters;
};

class ExcelShape : public office::IExcelShape {
public:
    ExcelShape(int32_t t, std::optional<QString> text)
        : type(t), frame(std::make_shared<ExcelTextFrame>(std::move(text))) {}
    int32_t Type() override { return type; }
    Ref<office::IExcelTextFrame> TextFrame() override { return frame; }
    Ref<office::IExcelShapes> GroupItems() override { return groupItems; }

    int32_t type;
    Ref<ExcelTextFrame> frame;
    Ref<ExcelShapes> groupItems = std::make_shared<ExcelShapes>();
};

class Worksheet : public office::IExcelWorksheet {
public:
    Ref<office::IExcelRange> Cells() override { return cells; }
    Ref<office::IExcelShapes> Shapes() override { return shapes; }
    Ref<fake::Cells> cells = std::make_shared<fake::Cells>();
    Ref<ExcelShapes> shapes = std::make_shared<ExcelShapes>();
};
using Worksheets = List<office::IExcelWorksheets, office::IExcelWorksheet, Worksheet>;

class Workbook : public office::IExcelWorkbook {
public:
    Ref<office::IExcelWorksheets> Worksheets() override { return sheets; }
    void Close(std::optional<bool>, std::optional<std::string>, std::optional<bool>) override;

    Ref<fake::Worksheet> AddSheet();

    Ref<fake::Worksheets> sheets = std::make_shared<fake::Worksheets>();
    std::optional<CDispatchException> closeError;
    bool closed = false;
};

class Workbooks : public office::IExcelWorkbooks {
public:
    Ref<office::IExcelWorkbook> Open(const office::WorkbookOpenArguments& arguments) override;
    std::map<std::string, Ref<Workbook>> files;
};

class ExcelApplication : public office::IExcelApplication {
public:
    bool Visible() override { return false; }
    QString Version() override { return version; }
    Ref<office::IExcelWorkbooks> Workbooks() override { return workbooks; }
    QString version = QStringLiteral("12.0");
    Ref<fake::Workbooks> workbooks = std::make_shared<fake::Workbooks>();
};

}  // namespace fake
