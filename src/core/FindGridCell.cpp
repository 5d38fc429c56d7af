#include "core/Geometry.h"
#include "core/Opening.h"

namespace bw {

int FindGridCell(const GameState& s, double x, double y) {
    // The cells stand in columns and rows with gaps between them, so the
    // column and the row are found apart. Both edges belong to the cell.
    int column = 0;
    for (int c = 1; c <= GridColumns && column == 0; ++c) {
        const double left = GridCellX(s, c);
        if (x >= left && x <= left + GridCellWidthPx)
            column = c;
    }
    int row = 0;
    for (int r = 1; r <= GridRows && row == 0; ++r) {
        const double top = GridCellY(GridColumns * (r - 1) + 1);
        if (y >= top && y <= top + GridCellHeightPx)
            row = r;
    }
    if (column == 0 || row == 0)
        return 0;
    return GridColumns * (row - 1) + column;
}

} // namespace bw
