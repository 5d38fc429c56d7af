#include "core/Geometry.h"
#include "core/Opening.h"

namespace bw {

int FindGridCell(const GameState& s, double x, double y) {
    for (int row = 1; row <= GridRows; ++row) {
        for (int column = 1; column <= GridColumns; ++column) {
            const int slot = GridColumns * (row - 1) + column;
            const double left = GridCellX(s, slot);
            const double top = GridCellY(slot);
            // Both edges belong to the cell.
            if (x >= left && x <= left + GridCellWidthPx && y >= top && y <= top + GridCellHeightPx)
                return slot;
        }
    }
    return 0;
}

} // namespace bw
