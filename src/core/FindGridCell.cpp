// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Geometry.h"
#include "core/Opening.h"

namespace bw {

int FindGridCell(const GameState& s, double x, double y) {
    // The cells stand in columns and rows with gaps between them, so the
    // column and the row are found apart. Both edges belong to the cell.
    const int column = CellAt(x, s.GridLeft, GridPitchX, GridCellWidthPx, GridColumns);
    if (column == 0)
        return 0;
    const int row = CellAt(y, GridTop, GridPitchY, GridCellHeightPx, GridRows);
    if (row == 0)
        return 0;
    return GridColumns * (row - 1) + column;
}

} // namespace bw
