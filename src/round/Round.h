// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing a round: the reset and shuffle, the computer's draw of its seven
// dominoes from the pick grid, and "Restart The Round".
#pragma once

#include "board/Game.h"

namespace bw {

// Clears the round, generates the double-six set and shuffles it into the
// Boneyard; shows the empty hand and the face-down pick grid.
void NewRound(Game& game);
// The computer draws its seven dominoes from the pick grid, one by one.
void ComputerDrawsHand(Game& game);
// Throws the current round away and opens it again.
void RestartRound(Game& game);

} // namespace bw
