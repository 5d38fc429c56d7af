// SPDX-License-Identifier: GPL-3.0-or-later
// The hands after a move: the board closes them up and totals their pips,
// then the painters show them. Every move that changes a hand ends here.
#pragma once

#include "board/Game.h"

namespace bw {

// Compacts the player's hand, works out PlayerHandTotal and draws the hand;
// the window keeps the width of the hand before the compaction.
void DrawPlayerHand(Game& game);
// Compacts the computer's hand, works out ComputerHandTotal and shows the
// hand face down in the strip.
void ShowComputerHand(Game& game);

} // namespace bw
