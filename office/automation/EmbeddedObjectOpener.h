#pragma once
#include "core/Automation.h"
#include "engine/model/EmbeddedObject.h"

namespace office::automation {

// The objects here serve the office interfaces over the engine's models.
using namespace ::engine;

// The embedded object's own interface, opened from its stored data: a word-processing
// document (IWordDocument) or a workbook (IExcelWorkbook). Data of any other kind, or data
// that cannot be read, fails with a dispatch error that gives the reason.
DispatchPtr OpenEmbeddedObject(const EmbeddedObject& object);

}  // namespace office::automation
