// Questions the player's moves ask about the position: does a hand hold a
// domino that fits an open end, and does the boneyard still hold a domino.
#pragma once

#include "core/GameState.h"

namespace bw {

using HandArray = int16_t[3][Slots + 1];

// Whether a domino of slots 1..count fits the left or the right end.
bool HandFitsLine(const HandArray& hand, int count, int leftEnd, int rightEnd);
// Whether one of the Boneyard slots 1..BoneyardCount is still untaken.
bool BoneyardHasDomino(const GameState& s);
// How many of the Boneyard slots 1..BoneyardCount are still untaken.
int UntakenBoneyardSlots(const GameState& s);

} // namespace bw
