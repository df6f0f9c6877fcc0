#pragma once
#include "engine/xlsx/WorkbookPartFormat.h"

namespace engine::xlsb {

// The parts of a binary workbook (xlsb) read into what the package reader of xlsx takes.
// Each throws DocumentError when its part is damaged.
const xlsx::WorkbookPartFormat& BinaryPartFormat();

}  // namespace engine::xlsb
