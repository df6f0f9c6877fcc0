#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"

namespace engine::xlsx {

// The shapes of a spreadsheet drawing part, in document order.
std::vector<SheetShape> ReadDrawingShapes(const QByteArray& xml, const QString& partName);

// The comments of a comments part, each as a comment shape holding the comment's text.
std::vector<SheetShape> ReadCommentShapes(const QByteArray& xml, const QString& partName);

}  // namespace engine::xlsx
