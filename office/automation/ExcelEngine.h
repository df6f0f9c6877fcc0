#pragma once
#include <memory>

#include "engine/model/WorkbookModel.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// A workbook of the engine's spreadsheet over a workbook model.
class CEngineExcelWorkbook : public office::IExcelWorkbook {
public:
    explicit CEngineExcelWorkbook(WorkbookModel model)
        : m_model(std::make_shared<const WorkbookModel>(std::move(model))) {}
    office::Ref<office::IExcelWorksheets> Worksheets() override;
    void Close(std::optional<bool>, std::optional<std::string>, std::optional<bool>) override {}

private:
    std::shared_ptr<const WorkbookModel> m_model;
};

class CEngineExcelWorksheet : public office::IExcelWorksheet {
public:
    explicit CEngineExcelWorksheet(std::shared_ptr<const Worksheet> sheet) : m_sheet(std::move(sheet)) {}
    office::Ref<office::IExcelRange> Cells() override;
    office::Ref<office::IExcelShapes> Shapes() override;

private:
    std::shared_ptr<const Worksheet> m_sheet;
};

// The engine's spreadsheet application, version 12.0.
class CEngineExcelApplication : public office::IExcelApplication {
public:
    bool Visible() override { return false; }
    QString Version() override { return QStringLiteral("12.0"); }
    office::Ref<office::IExcelWorkbooks> Workbooks() override;
};

}  // namespace office::automation
