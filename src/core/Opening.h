// SPDX-License-Identifier: GPL-3.0-or-later
// The opening of a round: who starts, the two draws, and the set domino.
#pragma once

#include "board/Game.h"

namespace bw {

// The Boneyard slot (1..28) of the pick-grid cell holding (x, y), or 0.
int FindGridCell(const GameState& s, double x, double y);

// The opening's moves on the pick grid; `cell` is the Boneyard slot of the
// cell clicked, 0 for a click beside the grid.
void PickFirstPlayer(Game& game, int cell);
void PlayerDrawsHand(Game& game, int cell);
// The draw of the hands goes on (the computer's draw needs no cell) and, once
// both are drawn, the set domino is asked for.
void PlaceSetDomino(Game& game, int cell = 0);

} // namespace bw
