// The player's inputs: the click handlers of the three surfaces and the
// "Can't Play" command. The windows record the pointer position in the state
// (MouseX/MouseY, BoneyardMouseX, HandMouseX/HandMouseY) and then call these.
#pragma once

#include "core/Game.h"

namespace bw {

// Click on PicPlayField: dispatches on GameStatus.
void PlayFieldClick(Game& game);
// Click on PicPlayer: selects a domino of the hand.
void PlayerHandClick(Game& game);
// Click on PicBoneyard: draws a domino.
void BoneyardClick(Game& game);
// The "Can't Play" command (menu item mnuCantPlay and its toolbar button).
void CantPlay(Game& game);

// Hands the turn to the computer (GameStatus 4) and, when its turn comes back
// without the round having ended, gives it to the player (GameStatus 3).
void PassTurnToComputer(Game& game);

// Whether a domino fits an open end.
inline bool Fits(int first, int second, int end) {
    return first == end || second == end;
}

} // namespace bw
