// The opening of a round: who starts, the two draws, and the set domino.
#pragma once

#include "core/Game.h"

namespace bw {

// The Boneyard slot (1..28) of the pick-grid cell holding (x, y), or 0.
int FindGridCell(const GameState& s, double x, double y);

void PickFirstPlayer(Game& game);
void PlayerDrawsHand(Game& game);
void PlaceSetDomino(Game& game);

} // namespace bw
