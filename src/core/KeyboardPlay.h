// SPDX-License-Identifier: GPL-3.0-or-later
// The game played from the keyboard. Every key stands for a click the player
// could make in the current phase and makes the very move that click makes: a
// key can do nothing a click could not, and a key that does not apply does
// nothing, as such a click does.
#pragma once

#include "board/Game.h"

namespace bw {

enum class PlayKey {
    ChooseDomino,   // a domino of the hand by its place, 1..10
    PreviousDomino, // the choice one place to the left
    NextDomino,     // the choice one place to the right
    PlayLeft,       // the chosen domino on the left end (or as the set domino)
    PlayRight,      // the chosen domino on the right end (or as the set domino)
    Draw,           // a face-down domino: the pick, the draw of the hand, the boneyard
    CantPlay,       // "Can't Play"
    Hint,           // which dominoes fit which end ("Hint")
    Undo,           // the last move taken back ("Undo")
};

// One key press. A held key repeats only where repeating makes sense: moving
// the choice. A held play or draw key acts once, as a double click plays once;
// a held undo key takes back one move, not the round.
void PlayKeyPressed(Game& game, PlayKey key, int place = 0, bool autoRepeat = false);

// "Hint" and "Undo" pressed while the player waits on a wrong selection are
// held until the wait is over: then, once nothing waits, they are done in
// the order pressed. A move made meanwhile drops them: they were asked of a
// position that is gone.
void DoHeldRequests(Game& game);

} // namespace bw
