// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back. Each move of the player (a play, a draw, a pass) first
// keeps the position it starts from; "Undo" goes back to the last one kept,
// the computer's answer included. A position is the whole state of the round
// together with what the windows show of it that the state does not hold: the
// prompt and scores of the status bar, the captions of the hand window's
// panels, and the random source, so that the boneyard and the computer's
// draws stay as they were; a draw taken back leaves the domino it gave for
// the next draw. Only the round under way can be gone back in: a
// new round, a restart or an opened game forget every position kept.
#pragma once

#include "board/UndoHistory.h"

namespace bw {

struct Game;

// Keeps the position a move of the player starts from. A host no one watches
// keeps nothing: no one there can take a move back.
void KeepUndoPoint(Game& game);
// Whether "Undo" may run now: a position is kept, the player is to move, and
// the game neither waits nor ends a round.
bool CanUndo(const Game& game);
// Goes back to the last position kept and shows it again in full. Does
// nothing when CanUndo is false.
void UndoMove(Game& game);
// A draw from Boneyard slot `slot` is about to be made. A draw taken back
// leaves its domino to the next draw: whichever square is clicked then, that
// domino is moved into its slot first, so that taking draws back never shows
// what lies under another square. Face down, the squares are only where the
// player clicks.
void PrepareDraw(Game& game, int slot);
// The player's move has drawn (first, second), for an undo to remember.
void NoteDraw(Game& game, int first, int second);
// Every move of the player starts here, before it changes anything: the
// position is kept, and the hint's marks and any hint or undo held for the
// end of a wait go with the move.
void StartPlayersMove(Game& game);

} // namespace bw
