#pragma once
#include <QtGlobal>

#include "engine/model/PresentationModel.h"
#include "engine/model/WordModel.h"
#include "engine/model/WorkbookModel.h"

namespace engine {

// How much text a model gives its counter, in UTF-16 units, every reference counted in full:
// a shared string in many cells, a header in many sections, a slide listed many times. The
// model itself shares such text, so it stays small while its counting would not.
qint64 ExpandedTextSize(const WordDocumentModel& model);
qint64 ExpandedTextSize(const WorkbookModel& model);
qint64 ExpandedTextSize(const PresentationModel& model);

// The DocumentError of a document that expands past limits::kMaxExpandedText.
[[noreturn]] void ThrowTextTooLarge();

}  // namespace engine
