#pragma once
#include <QString>
#include <QStringView>
#include <vector>

#include "engine/model/PresentationModel.h"
#include "engine/package/OpcPackage.h"

namespace engine::pptx {

// The shapes of a slide or notes part (root element rootName), in document order. OLE objects
// carry the data of the parts their relationships name.
std::vector<SlideShape> ReadSlideShapes(const OpcPackage& package, const QString& partName, QStringView rootName);

}  // namespace engine::pptx
