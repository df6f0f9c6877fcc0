#pragma once
#include <QByteArray>

#include "engine/model/WorkbookModel.h"
#include "engine/package/ZipArchive.h"

namespace engine {

namespace odt {
class OdfPackage;
}

// Reads an OpenDocument spreadsheet (ods, ots) into the workbook model: the cells of every
// table with what they show, the drawing shapes of the sheets and the comments of their cells
// (office:annotation). A cell repeated by table:number-columns-repeated or a row repeated by
// table:number-rows-repeated shows its text in every copy, as the spreadsheet application
// shows it, so each copy of a text cell is a cell of its own; empty copies cost nothing, and a
// repeated number, truth value or formula is kept once, since no count reads them. Throws
// DocumentError when the package is not a readable OpenDocument spreadsheet.
WorkbookModel ReadOdsWorkbook(const odt::OdfPackage& package);
WorkbookModel ReadOdsWorkbook(const QByteArray& fileBytes);

}  // namespace engine
