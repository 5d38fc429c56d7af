// SPDX-License-Identifier: GPL-3.0-or-later
// Placing and drawing the dominoes of the line of play on the play field.
#pragma once

#include "board/Game.h"

#include <vector>

namespace bw {

// Lays the set domino while DominoLeftCount is 1; otherwise does nothing.
void PlaceOnLine(Game& game);
// Lays entry DominoLeftCount of DominoLeft (2..24; others are kept, not drawn).
void LayLeftBranch(Game& game);
// Lays entry DominoRightCount of DominoRight (2..24).
void LayRightBranch(Game& game);
// The box of every domino of the line as laid, the set domino first, from
// the entries alone: what the field shows, without drawing it.
std::vector<EndBox> LinePlaces(const GameState& state);
void DrawLeftEndHalf(Game& game);
void DrawRightEndHalf(Game& game);

} // namespace bw
