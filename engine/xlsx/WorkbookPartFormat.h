#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"
#include "engine/xlsx/WorksheetReader.h"

namespace engine::xlsx {

struct SheetEntry {
    QString name;
    QString relationshipId;
};

// The readers of a spreadsheet package's own parts. The package, its relationships and
// its drawings are the same whether the workbook, sheet, string and comment parts are
// XML (xlsx) or binary records (xlsb); only these differ.
struct WorkbookPartFormat {
    std::vector<SheetEntry> (*sheetList)(const QByteArray& part, const QString& partName);
    std::vector<QString> (*sharedStrings)(const QByteArray& part, const QString& partName);
    WorksheetContent (*worksheet)(const QByteArray& part, const QString& partName,
                                  const std::vector<QString>& sharedStrings);
    std::vector<SheetShape> (*comments)(const QByteArray& part, const QString& partName);
};

}  // namespace engine::xlsx
