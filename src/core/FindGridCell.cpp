#include "core/Geometry.h"
#include "core/Opening.h"

namespace bw {

namespace {

// Whether cell i (1..count) of cells from first + pitch * (i - 1) to size
// past it holds v. Both edges belong to the cell.
inline bool InCell(double v, double first, double pitch, double size, int count, int i) {
    if (i < 1 || i > count)
        return false;
    const double low = first + pitch * (i - 1);
    return v >= low && v <= low + size;
}

// The cell holding v, or 0. The cells are further apart than they are wide,
// so at most one holds v: the quotient names it, and its neighbours are
// tried too in case rounding put v on the wrong side of a cell's edge. Only
// the plain comparisons decide.
inline int CellAt(double v, double first, double pitch, double size, int count) {
    const double steps = (v - first) * (1 / pitch);
    if (!(steps > -2 && steps < count + 1))
        return 0; // far outside, or not a number
    const int guess = static_cast<int>(steps) + 1;
    if (InCell(v, first, pitch, size, count, guess))
        return guess;
    if (InCell(v, first, pitch, size, count, guess - 1))
        return guess - 1;
    if (InCell(v, first, pitch, size, count, guess + 1))
        return guess + 1;
    return 0;
}

} // namespace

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
