// Stand-ins until the opening and the player's moves are played for real.
#include "core/Opening.h"
#include "core/PlayerTurn.h"

namespace bw {

int FindGridCell(const GameState&, double, double) {
    return 0;
}
void PickFirstPlayer(Game&) {}
void PlayerDrawsHand(Game&) {}
void PlaceSetDomino(Game&) {}
void PlayFieldClick(Game&) {}
void PlayerHandClick(Game&) {}
void BoneyardClick(Game&) {}
void CantPlay(Game&) {}

} // namespace bw
