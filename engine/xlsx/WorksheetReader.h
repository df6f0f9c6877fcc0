#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"

namespace engine::xlsx {

struct WorksheetContent {
    std::vector<Cell> cells;  // sorted by row, then column
    QString drawingRelationshipId;
};

// Reads the cells that a worksheet part stores (never the empty ones between them) and the
// relationship id of its drawing. Throws DocumentError when the part is not a worksheet.
WorksheetContent ReadWorksheetPart(const QByteArray& xml, const QString& partName,
                                   const std::vector<QString>& sharedStrings);

}  // namespace engine::xlsx
