#pragma once
#include "engine/cfb/CompoundFile.h"
#include "engine/model/WorkbookModel.h"

namespace engine {

// Reads an Excel 97-2003 workbook (BIFF8 "Workbook" stream of a compound file): the
// worksheets in workbook order with their cell values, text boxes and comments.
//
// Throws DocumentError for Excel 5.0/95 and encrypted workbooks and for damaged files.
WorkbookModel ReadXlsWorkbook(const CompoundFile& file);

}  // namespace engine
