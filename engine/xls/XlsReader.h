#pragma once
#include "engine/cfb/CompoundFile.h"
#include "engine/model/WorkbookModel.h"

namespace engine {

// Reads an Excel 97-2003 workbook (BIFF8 "Workbook" stream of a compound file) or an Excel
// 5.0/95 one (BIFF5, usually a "Book" stream, with 8-bit strings in the workbook's code page):
// the worksheets in workbook order with their cell values, text boxes and comments.
//
// Throws DocumentError for older and encrypted workbooks and for damaged files.
WorkbookModel ReadXlsWorkbook(const CompoundFile& file);

}  // namespace engine
