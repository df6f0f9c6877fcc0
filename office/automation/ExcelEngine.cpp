/*
 * Builds the engine's spreadsheet automation objects over a workbook model that has already been
 * read. The application hands out a workbooks collection whose Open reads the file, picks the
 * reader by content and wraps the model in a workbook. Worksheets, shapes and group items are
 * 1-based collections whose element pointers alias the shared model, so any object handed out
 * keeps the whole workbook alive. Shapes nest: a shape's group items form another shapes
 * collection over that shape's own vector.
 */
#include "office/automation/ExcelEngine.h"

#include "office/automation/DocumentOpener.h"
#include "office/automation/EngineApplications.h"
#include "office/automation/EngineSupport.h"
#include "office/automation/ExcelEngineCells.h"

namespace office::automation {

namespace {

class CEngineExcelCharacters : public office::IExcelCharacters {
public:
    explicit CEngineExcelCharacters(std::shared_ptr<const SheetShape> shape) : m_shape(std::move(shape)) {}
    std::optional<QString> Text() override { return m_shape->text; }

private:
    std::shared_ptr<const SheetShape> m_shape;
};

class CEngineExcelTextFrame : public office::IExcelTextFrame {
public:
    explicit CEngineExcelTextFrame(std::shared_ptr<const SheetShape> shape) : m_shape(std::move(shape)) {}
    office::Ref<office::IExcelCharacters> Characters() override {
        return std::make_shared<CEngineExcelCharacters>(m_shape);
    }

private:
    std::shared_ptr<const SheetShape> m_shape;
};

// Declared ahead because CEngineExcelShape::GroupItems builds a shapes collection, while the
// collection's factory builds CEngineExcelShape in turn.
office::Ref<office::IExcelShapes> MakeShapes(std::shared_ptr<const std::vector<SheetShape>> shapes);

class CEngineExcelShape : public office::IExcelShape {
public:
    explicit CEngineExcelShape(std::shared_ptr<const SheetShape> shape) : m_shape(std::move(shape)) {}
    int32_t Type() override { return m_shape->type; }
    office::Ref<office::IExcelTextFrame> TextFrame() override {
        return std::make_shared<CEngineExcelTextFrame>(m_shape);
    }
    office::Ref<office::IExcelShapes> GroupItems() override {
        // The aliasing pointer shares ownership with the shape, and through it with the model, so
        // a group-items collection stays valid after this shape object is released.
        return MakeShapes(std::shared_ptr<const std::vector<SheetShape>>(m_shape, &m_shape->groupItems));
    }

private:
    std::shared_ptr<const SheetShape> m_shape;
};

office::Ref<office::IExcelShapes> MakeShapes(std::shared_ptr<const std::vector<SheetShape>> shapes) {
    using Collection = CVectorCollection<office::IExcelShapes, office::IExcelShape, const std::vector<SheetShape>>;
    return std::make_shared<Collection>(std::move(shapes), [](std::shared_ptr<const SheetShape> shape) {
        return std::make_shared<CEngineExcelShape>(std::move(shape));
    });
}

class CEngineExcelWorkbooks : public office::IExcelWorkbooks {
public:
    office::Ref<office::IExcelWorkbook> Open(const office::WorkbookOpenArguments& arguments) override {
        // ReadDocumentFile refuses a file that is too large or whose first bytes are not ours.
        // ReadWorkbookModel throws when the content is not a workbook and charges the text budget.
        // WithDispatchErrors turns each of these failures into the dispatch error that the caller
        // sees.
        return WithDispatchErrors([&] {
            return std::make_shared<CEngineExcelWorkbook>(ReadWorkbookModel(ReadDocumentFile(arguments.fileName)));
        });
    }
};

}  // namespace

office::Ref<office::IExcelWorksheets> CEngineExcelWorkbook::Worksheets() {
    using Collection =
        CVectorCollection<office::IExcelWorksheets, office::IExcelWorksheet, const std::vector<Worksheet>>;
    // The pointer to the sheets vector shares ownership of m_model, so worksheets taken from it
    // outlive this workbook object.
    return std::make_shared<Collection>(std::shared_ptr<const std::vector<Worksheet>>(m_model, &m_model->sheets),
                                        [](std::shared_ptr<const Worksheet> sheet) {
                                            return std::make_shared<CEngineExcelWorksheet>(std::move(sheet));
                                        });
}

office::Ref<office::IExcelRange> CEngineExcelWorksheet::Cells() {
    // Each call builds and, if needed, sorts a new index over the sheet's cells. Anchoring at (1,
    // 1) makes Item(row, column) absolute on this range.
    return std::make_shared<CEngineExcelRange>(std::make_shared<const CSheetCellIndex>(m_sheet), 1, 1);
}

office::Ref<office::IExcelShapes> CEngineExcelWorksheet::Shapes() {
    return MakeShapes(std::shared_ptr<const std::vector<SheetShape>>(m_sheet, &m_sheet->shapes));
}

office::Ref<office::IExcelWorkbooks> CEngineExcelApplication::Workbooks() {
    return std::make_shared<CEngineExcelWorkbooks>();
}

office::Ref<office::IExcelApplication> CreateExcelApplication() { return std::make_shared<CEngineExcelApplication>(); }

}  // namespace office::automation
