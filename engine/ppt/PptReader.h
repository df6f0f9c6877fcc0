#pragma once
#include "engine/cfb/CompoundFile.h"
#include "engine/model/PresentationModel.h"

namespace engine {

// Reads a PowerPoint 97-2003 presentation (ppt, pps) from its compound file: the slides in
// presentation order with their shapes and the shapes of their notes pages, the embedded
// and linked OLE objects with their class names.
//
// Throws DocumentError for encrypted and pre-97 presentations and for damaged files.
PresentationModel ReadPptPresentation(const CompoundFile& file);

}  // namespace engine
