// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ColorPalette.h"
#include "render/Surface.h"

#include <cmath>

namespace bw {

namespace {

constexpr int Columns = 4;
constexpr int Rows = 4;
constexpr int CellShowingAnother = 7;
constexpr int ColourShownThere = 8;

// Cell 6 is column 2, row 1: left 600, top 300.
void DrawCell(Surface& surface, int cell, int colour) {
    const double left = PaletteCellTwips * (cell % Columns);
    const double top = PaletteCellTwips * (cell / Columns);
    surface.FilledBox(left, top, left + PaletteCellTwips, top + PaletteCellTwips,
                      PaletteColor(colour));
}

} // namespace

void DrawPalette(Surface& surface) {
    surface.SetDrawWidth(2);
    for (int i = 0; i < Columns * Rows; ++i) {
        DrawCell(surface, i, i);
        // Cell 7 is filled again with colour 8 over its own fill.
        if (i == CellShowingAnother)
            DrawCell(surface, i, ColourShownThere);
    }
}

std::optional<int> PaletteIndexAt(double x, double y) {
    // Written as negations so that NaN falls outside as well as negative places.
    if (!(x >= 0) || !(y >= 0))
        return std::nullopt;
    // A row includes its lower edge: y = 300 is still row 0.
    const int row =
        y <= PaletteCellTwips ? 0 : static_cast<int>(std::ceil(y / PaletteCellTwips)) - 1;
    // x = 650 gives column 2.
    const int column = static_cast<int>(std::floor(x / PaletteCellTwips));
    if (row >= Rows || column >= Columns)
        return std::nullopt;
    // Column 2 of row 1 is index 6.
    return column + Columns * row;
}

bool PaletteClick(GameState& s, ColorTarget target, double x, double y) {
    const auto index = PaletteIndexAt(x, y);
    if (!index || target == ColorTarget::None)
        return false;
    // An index from 0 to 15 always fits the 16-bit setting.
    const auto value = static_cast<int16_t>(*index);
    switch (target) {
    case ColorTarget::Playfield:
        s.PlayfieldColor = value;
        break;
    case ColorTarget::DomOutline:
        s.OutlineColor = value;
        break;
    case ColorTarget::DomFace:
        s.FaceColor = value;
        break;
    case ColorTarget::DomSpots:
        s.SpotColor = value;
        break;
    // Unreachable after the early return, but it keeps every enumerator handled by the switch.
    case ColorTarget::None:
        break;
    }
    return true;
}

} // namespace bw
