#pragma once
#include <QStringView>

namespace engine::docx {

// True when a VML style attribute ("position:absolute;margin-left:...") places the shape
// on the page rather than in the line of text.
bool IsAbsolutelyPositioned(QStringView style);

}  // namespace engine::docx
