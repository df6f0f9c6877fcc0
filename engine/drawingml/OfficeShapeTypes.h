#pragma once

namespace engine::drawingml {

// Shape type numbers that the office applications' object models share, for the kinds the
// per-application model enums leave out because they never carry text.
enum OfficeShapeType : int {
    kOfficeShapeUnknown = -2,
    kOfficeShapeChart = 3,
    kOfficeShapeEmbeddedOle = 7,
    kOfficeShapeFormControl = 8,
    kOfficeShapeLine = 9,
    kOfficeShapeSmartArt = 24,
};

}  // namespace engine::drawingml
