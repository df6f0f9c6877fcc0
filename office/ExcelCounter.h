#pragma once
#include <QString>

#include "core/Counter.h"
#include "office/OfficeObjectModel.h"

class COfficeInstances;

// Spreadsheet workbooks: the text constants of the cells and the text of text-bearing
// shapes (text boxes, callouts, comments) are gathered and counted in the word processor.
class CExcelCounter : public CCounter {
public:
    explicit CExcelCounter(COfficeInstances& instances) : m_instances(instances) {}
    CExcelCounter(CFileEntry* entry, COfficeInstances& instances) : CCounter(entry), m_instances(instances) {}

    CCounter* CreateForEntry(CFileEntry& entry) const override { return Attach<CExcelCounter>(entry, m_instances); }
    bool Accepts(const CFileEntry& entry) override;
    bool AcceptsObjectClass(const std::string& className) const override;
    void AddExtensions(std::vector<std::string>& extensions) const override;

    static constexpr int32_t kLastUsedCell = 11;

protected:
    void CountFile() override;
    void CountObject(const std::string& className, DispatchPtr object) override;

    // Gathers the text of all worksheets and counts it into the entry's main-text counts.
    void CollectWorkbookText(office::IExcelWorkbook& workbook);
    // The text gathered from a workbook: the cells' and shapes' text, and the text of SmartArt
    // diagrams, which is object text as in the word processor.
    struct GatheredText {
        QString main;
        QString objects;
    };
    void CollectSheetText(office::IExcelWorksheet& sheet, GatheredText& text);
    void CollectShapeText(office::IExcelShape& shape, GatheredText& text);

private:
    void CollectCellText(office::IExcelRange& cells, QString& text);

    COfficeInstances& m_instances;
};
