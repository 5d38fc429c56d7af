// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn.
#pragma once

#include "board/Game.h"

namespace bw {

// Runs only at GameStatus 4; hands back with GameStatus 3, or the round has
// ended and a new one is under way (GameStatus 0 or 1).
void ComputerTurn(Game& game);

// The hand slot of the computer's set domino: its highest double (the double
// blank counts), else at the expert level the first domino the player cannot
// answer with a number of the same kind, else any domino of the hand.
int ChooseSetDomino(Game& game);

// The Master level's set domino: a slot of the computer's hand.
int MasterSetDomino(Game& game);

void PlayLeftByFirstHalf(Game& game);
void PlayLeftBySecondHalf(Game& game);
void PlayRightByFirstHalf(Game& game);
void PlayRightBySecondHalf(Game& game);

} // namespace bw
