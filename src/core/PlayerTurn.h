// SPDX-License-Identifier: GPL-3.0-or-later
// The player's inputs: the moves, the click handlers of the three surfaces
// and the "Can't Play" command. The windows record the pointer position in the
// state (MouseX/MouseY, BoneyardMouseX, HandMouseX/HandMouseY) and then call a
// click handler, which finds what was clicked and makes the move; the keyboard
// makes the moves directly.
#pragma once

#include "board/Board.h"
#include "board/Game.h"

namespace bw {

// The moves. None reaches a round that is being ended.

// A face-down domino of the pick grid, by its Boneyard slot (0: a click
// beside the grid): the pick during StatusPick, the draw of the hands during
// StatusDrawing.
void TakeFromGrid(Game& game, int cell);
// Plays the chosen domino on the open ends named: the left is tried first,
// so where both are named a domino that fits the left end goes there. Before
// the line exists it lays the set domino, whatever is named.
void PlayChosen(Game& game, bool onLeft, bool onRight);
// Chooses slot `slot` of the hand; 0 (beside the dominoes) drops the choice.
void ChooseFromHand(Game& game, int slot);
// Draws Boneyard slot `slot` into the hand; 0 (beside the row) or a taken
// slot draws nothing.
void DrawBoneyardSlot(Game& game, int slot);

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

// Whether (x, y) lies in an end box, edges included.
inline bool InBox(const EndBox& box, double x, double y) {
    return box.Left <= x && x <= box.Right && box.Top <= y && y <= box.Bottom;
}

} // namespace bw
