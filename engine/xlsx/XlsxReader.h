#pragma once
#include <QByteArray>

#include "engine/model/WorkbookModel.h"
#include "engine/package/OpcPackage.h"

namespace engine {

// Reads a spreadsheet package (xlsx, xlsm, xltx, and the binary xlsb) into the workbook model: its worksheets in
// workbook order with the cells they store, their drawing shapes and their comments. Throws
// DocumentError when the package is not a readable workbook.
WorkbookModel ReadXlsxWorkbook(const OpcPackage& package);
// The same for a package held in memory, such as a workbook embedded in another document.
WorkbookModel ReadXlsxWorkbook(const QByteArray& packageBytes);

}  // namespace engine
