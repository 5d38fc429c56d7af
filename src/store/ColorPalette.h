// SPDX-License-Identifier: GPL-3.0-or-later
// The palette of the "Select Colors" page: sixteen cells of 300 twips, four to
// a row, and what a click on it chooses.
#pragma once

#include "board/GameState.h"

#include <optional>

namespace bw {

class Surface;

inline constexpr double PaletteCellTwips = 300;

// The setting a palette click changes, as chosen in the frame beside it.
enum class ColorTarget { None, Playfield, DomFace, DomSpots, DomOutline };

// Draws the sixteen cells on a twip surface. Cell 7 shows the colour of
// index 8, not its own; clicking it still chooses 7.
void DrawPalette(Surface& surface);

// The palette index under a place in twips from the inner top-left corner:
// row 0 up to 300, row 1 above 300 up to 600, and so on; the column is the
// whole part of x / 300. Nothing outside the sixteen cells.
std::optional<int> PaletteIndexAt(double x, double y);

// A click at the last pointer place: sets the target's colour. False when
// nothing changed (no target chosen, or the click was outside the cells).
bool PaletteClick(GameState& s, ColorTarget target, double x, double y);

} // namespace bw
