#pragma once
#include <QStringView>
#include <optional>

namespace engine::xlsx {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct CellPosition {
    int row = 1;     // 1-based
    int column = 1;  // 1-based
};

// Parses an A1-style reference ("B7", "XFD1048576"); nullopt when it is not one within the
// sheet's bounds.
std::optional<CellPosition> ParseCellReference(QStringView reference);

}  // namespace engine::xlsx
