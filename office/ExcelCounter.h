#pragma once
#include <QString>

#include "core/Counter.h"
#include "office/OfficeObjectModel.h"

// Spreadsheet workbooks: the text constants of the cells and the text of text-bearing
// shapes (text boxes, callouts, comments) are gathered and counted in the word processor.
class CExcelCounter : public CCounter {
public:
    using CCounter::CCounter;

    void CountEmbeddedObject(const std::string& className, DispatchPtr object) override;
    void Count() override;
    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CExcelCounter>(entry); }
    bool Accepts(const CFileEntry& entry) override;
    bool AcceptsObjectClass(const std::string& className) const override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    // Gathers the text of all worksheets and counts it into the entry's main-text counts.
    void CollectWorkbookText(office::IExcelWorkbook& workbook);
    static void CollectSheetText(office::IExcelWorksheet& sheet, QString& text);
    static void CollectShapeText(office::IExcelShape& shape, QString& text);

    static constexpr int32_t kLastUsedCell = 11;

private:
    static void CollectCellText(office::IExcelRange& cells, QString& text);
};
