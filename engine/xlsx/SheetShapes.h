#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/WorkbookModel.h"
#include "engine/package/OpcPackage.h"

namespace engine::xlsx {

// The shapes of a spreadsheet drawing part of the package, in document order; SmartArt
// diagrams hold the text of their data models.
std::vector<SheetShape> ReadDrawingShapes(const OpcPackage& package, const QByteArray& xml, const QString& partName);

// The comments of a comments part, each as a comment shape holding the comment's text.
std::vector<SheetShape> ReadCommentShapes(const QByteArray& xml, const QString& partName);

}  // namespace engine::xlsx
