// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the round that follows a finished one.
#pragma once

#include "board/Game.h"

namespace bw {

// Who took the round just finished; it decides who draws first next time when
// the winner restarts the game.
enum class RoundWinner {
    PlayerWentOut, // the player played the last domino
    PlayerBlocked, // the player held the lower total in a blocked round
    Computer,      // the computer went out or held the lower total
    Tie,           // a blocked round with equal totals: it is played again
};

// Clears the board, deals a new round and lets the right side begin: by the
// pick, or with the winner drawing first.
void BeginNextRound(Game& game, RoundWinner winner);

} // namespace bw
