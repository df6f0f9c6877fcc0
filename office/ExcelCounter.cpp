#include "office/ObjectBudget.h"
#include "office/ExcelCounter.h"

#include <algorithm>
#include <array>

#include "core/Exceptions.h"
#include "office/EmbeddedObjects.h"
#include "office/NestingGuard.h"
#include "office/OfficeInstances.h"

namespace {

enum ShapeType : int32_t { kAutoShape = 1, kCallout = 2, kComment = 4, kGroup = 6, kTextBox = 17, kSmartArt = 24 };

constexpr uint16_t kExcelErrorCode = 1004;

void AppendLine(QString& text, const QString& line) {
    text += QLatin1Char('\n');
    text += line;
}

// Formats that the spreadsheet application reads as it reads xlsx: its templates and
// macro-enabled workbooks, and OpenDocument spreadsheets and their templates.
constexpr std::array<const char*, 7> kVersionTwelveExtensions{"xlsx", "xlsm", "xltx", "xltm", "xlsb", "ods", "ots"};

}  // namespace

bool CExcelCounter::Accepts(const CFileEntry& entry) {
    const std::string& extension = entry.GetExtension();
    if (ExtensionIs(extension, "xls") || ExtensionIs(extension, "xlw")) return true;
    if (std::none_of(kVersionTwelveExtensions.begin(), kVersionTwelveExtensions.end(),
                     [&](const char* known) { return ExtensionIs(extension, known); }))
        return false;
    auto& excel = m_instances.GetExcelApplication();
    return excel && COfficeInstances::IsVersionTwelve(excel->Version());
}

bool CExcelCounter::AcceptsObjectClass(const std::string& className) const {
    return ClassNameStartsWith(className, "excel.sheet");
}

void CExcelCounter::AddExtensions(std::vector<std::string>& extensions) const {
    extensions.insert(extensions.end(), {"xls", "xlw"});
    extensions.insert(extensions.end(), kVersionTwelveExtensions.begin(), kVersionTwelveExtensions.end());
}

void CExcelCounter::CountFile() {
    CObjectBudget objectBudget;
    CheckDocumentFileAccess();
    auto& excel = m_instances.GetExcelApplication();
    if (!excel) throw CUserException();
    office::WorkbookOpenArguments arguments;
    arguments.fileName = m_entry->GetPath();
    auto workbook = excel->Workbooks()->Open(arguments);
    CollectWorkbookText(*workbook);
    workbook->Close(false, std::nullopt, false);
}

void CExcelCounter::CountObject(const std::string&, DispatchPtr object) {
    auto workbook = std::dynamic_pointer_cast<office::IExcelWorkbook>(object);
    if (!workbook) throw COleException(scode::kMemberNotFound);
    CollectWorkbookText(*workbook);
    try {
        workbook->Close(false, std::nullopt, std::nullopt);
    } catch (const CDispatchException& error) {
        // The spreadsheet refuses to close a workbook that its container owns.
        if (error.Scode() != scode::kExcelError && error.ErrorCode() != kExcelErrorCode) throw;
    }
}

void CExcelCounter::CollectWorkbookText(office::IExcelWorkbook& workbook) {
    GatheredText text;
    auto sheets = workbook.Worksheets();
    const int32_t count = sheets->Count();
    for (int32_t index = 1; index <= count; ++index) CollectSheetText(*sheets->Item(index), text);
    CountText(text.main);
    if (text.objects.isEmpty()) {
        m_entry->objectCounts = CCounts();
        return;
    }
    if (Context().Settings().includeObjects) TapStory(text.objects);
    m_entry->objectCounts = MeasureText(text.objects);
}

void CExcelCounter::CollectSheetText(office::IExcelWorksheet& sheet, GatheredText& text) {
    CollectCellText(*sheet.Cells(), text.main);
    auto shapes = sheet.Shapes();
    const int32_t count = shapes->Count();
    for (int32_t index = 1; index <= count; ++index) {
        ActivityTick();
        CollectShapeText(*shapes->Item(index), text);
    }
}

// Cells in row order from A1 to the last used cell, jumping from filled cell to filled cell
// so that a sparse sheet costs its filled cells, not its rows times its columns.
void CExcelCounter::CollectCellText(office::IExcelRange& cells, QString& text) {
    auto last = cells.SpecialCells(kLastUsedCell);
    const int32_t lastRow = last->Row();
    const int32_t lastColumn = last->Column();
    int32_t tickedRow = 0;
    std::pair<int32_t, int32_t> position{1, 0};
    while (auto next = cells.NextUsedCell(position.first, position.second)) {
        // A server that does not move forward, or leaves the used area, ends the walk.
        if (*next <= position || next->first > lastRow) break;
        position = *next;
        if (position.second > lastColumn) continue;
        if (position.first != tickedRow) {
            ActivityTick();
            tickedRow = position.first;
        }
        auto cell = cells.Item(position.first, position.second);
        if (!cell || cell->HasFormula()) continue;
        const office::CellValue value = cell->Value2();
        if (value.type == office::CellValue::Type::String) AppendLine(text, value.text);
    }
}

void CExcelCounter::CollectShapeText(office::IExcelShape& shape, GatheredText& text) {
    switch (shape.Type()) {
        case kAutoShape:
        case kCallout:
        case kComment:
        case kTextBox:
            if (auto characters = shape.TextFrame()->Characters()->Text()) AppendLine(text.main, *characters);
            break;
        case kSmartArt:
            if (auto characters = shape.TextFrame()->Characters()->Text()) AppendLine(text.objects, *characters);
            break;
        case kGroup: {
            CNestingGuard nesting;
            auto items = shape.GroupItems();
            const int32_t count = items->Count();
            for (int32_t index = 1; index <= count; ++index) CollectShapeText(*items->Item(index), text);
            break;
        }
        default:
            break;
    }
}
