#pragma once
#include <QString>
#include <vector>

namespace engine {

enum class CellKind { String, Number, Boolean, Error };

// A cell that holds something. Empty cells are not stored.
struct Cell {
    int row = 1;     // 1-based
    int column = 1;  // 1-based
    CellKind kind = CellKind::String;
    bool hasFormula = false;
    QString text;       // the string value for String cells
    double number = 0;  // the value of Number and Boolean cells
};

// Shape type numbers of the spreadsheet's object model.
enum SheetShapeType : int {
    kSheetShapeAutoShape = 1,
    kSheetShapeCallout = 2,
    kSheetShapeChart = 3,
    kSheetShapeComment = 4,
    kSheetShapeGroup = 6,
    kSheetShapePicture = 13,
    kSheetShapeTextBox = 17,
};

struct SheetShape {
    int type = kSheetShapeAutoShape;
    QString text;  // the text frame's text (may be empty)
    std::vector<SheetShape> groupItems;
};

struct Worksheet {
    QString name;
    std::vector<Cell> cells;         // in row order, left to right within a row
    std::vector<SheetShape> shapes;  // drawing shapes, then comments
};

struct WorkbookModel {
    std::vector<Worksheet> sheets;
};

}  // namespace engine
