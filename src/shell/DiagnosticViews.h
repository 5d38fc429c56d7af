// SPDX-License-Identifier: GPL-3.0-or-later
// The five hidden views of the game state behind the diagnostic items of the
// hand window's "&Help" menu. Each builds one message text from the state and
// changes nothing. A lone CR ends a line.
#pragma once

#include "board/GameState.h"

#include <string>

namespace bw {

// "GameStatus": the main flags and counters, thirteen lines.
std::string GameStatusView(const GameState& s);
// "DominoLeft()/DominoRight()": both branches of the line of play.
std::string BranchesView(const GameState& s);
// "Computer's Dominos": the computer's hand.
std::string ComputerDominosView(const GameState& s);
// "Player's Dominos": the player's hand.
std::string PlayerDominosView(const GameState& s);
// "Boneyard Dominos": the boneyard slot by slot.
std::string BoneyardView(const GameState& s);

} // namespace bw
