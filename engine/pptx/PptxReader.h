#pragma once
#include <QByteArray>

#include "engine/model/PresentationModel.h"
#include "engine/package/OpcPackage.h"

namespace engine {

// Reads a presentation package (pptx, pptm, ppsx, potx) into the presentation model: its slides
// in presentation order, each with its shapes and the shapes of its notes page, embedded OLE
// objects with their stored data. Throws DocumentError when the package is not a readable
// presentation.
PresentationModel ReadPptxPresentation(const OpcPackage& package);
// The same for a package held in memory, such as a presentation embedded in another document.
PresentationModel ReadPptxPresentation(const QByteArray& packageBytes);

}  // namespace engine
