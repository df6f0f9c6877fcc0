#pragma once
#include <QString>

#include "engine/model/PresentationModel.h"
#include "engine/model/WordModel.h"
#include "engine/model/WorkbookModel.h"

namespace engine::odt {

// The story reader gives drawing shapes in the word model's terms; spreadsheets and
// presentations list them with their own type numbers and text conventions.

// A text in the story convention (every paragraph ends with '\r') with its paragraphs
// separated by separator and no mark after the last; line breaks ('\v') become the separator
// too when lineBreaksToo.
QString JoinParagraphs(const QString& storyText, QChar separator, bool lineBreaksToo);

SheetShape ToSheetShape(const WordShape& shape);
SlideShape ToSlideShape(const WordShape& shape);

// Whether an embedded object is an OpenDocument chart.
bool IsChart(const EmbeddedObjectPtr& object);

}  // namespace engine::odt
