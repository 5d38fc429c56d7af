// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyboardPlay.h"

#include "board/Geometry.h"
#include "core/Hint.h"
#include "core/Opening.h"
#include "core/PlayerTurn.h"
#include "core/Undo.h"
#include "round/Round.h"

#include <utility>
#include <vector>

namespace bw {

namespace {

bool PlayersMove(const GameState& s) {
    return s.GameStatus == StatusSetDomino || s.GameStatus == StatusPlayerTurn;
}

// The place of the chosen domino, or 0 when none is chosen.
int ChosenPlace(const GameState& s) {
    if (s.PlayerHasClicked == False || s.SelectedBone < 1 || s.SelectedBone > s.PlayerCount)
        return 0;
    return s.SelectedBone;
}

// The domino at the given place of the hand. The hand can be chosen from only
// on the player's move: while the hands are drawn the hand window's surface
// takes no click.
void ChooseDomino(Game& game, int place) {
    const GameState& s = game.state;
    if (!PlayersMove(s) || place < 1 || place > s.PlayerCount)
        return;
    ChooseFromHand(game, place);
}

void MoveChoice(Game& game, int step) {
    const GameState& s = game.state;
    if (s.PlayerCount < 1)
        return;
    const int chosen = ChosenPlace(s);
    // With nothing chosen, right starts at the first domino and left at the last.
    const int place = chosen == 0 ? (step > 0 ? 1 : s.PlayerCount) : chosen + step;
    if (place == chosen || place < 1 || place > s.PlayerCount)
        return; // already at the end of the row
    ChooseDomino(game, place);
}

// Whether every point of `inner` lies in `outer`: its corners do.
bool BoxWithin(const EndBox& inner, const EndBox& outer) {
    const double bottom = inner.Bottom;
    return InBox(outer, inner.Left, inner.Top) && InBox(outer, inner.Right, inner.Top) &&
           InBox(outer, inner.Left, bottom) && InBox(outer, inner.Right, bottom);
}

// The chosen domino on an open end. The end named is the end tried; where its
// box lies wholly in the other end's (the set domino alone, whose two boxes
// are one rectangle) a click anywhere on it names both ends, and the key does
// as such a click does.
void PlayAtEnd(Game& game, bool left) {
    const GameState& s = game.state;
    if (!PlayersMove(s))
        return;
    const EndBox& box = left ? s.LeftEndBox : s.RightEndBox;
    const EndBox& other = left ? s.RightEndBox : s.LeftEndBox;
    const bool both = BoxWithin(box, other);
    PlayChosen(game, left || both, !left || both);
}

// The first face-down domino, in the pick grid during the opening and in the
// boneyard strip afterwards. Face down, one domino is as good as another;
// taking them in order lets the player see which one went.
void Draw(Game& game) {
    const GameState& s = game.state;
    if (s.GameStatus == StatusPick || s.GameStatus == StatusDrawing) {
        for (int k = 1; k <= Slots; ++k) {
            if (!IsEmptyHalf(s.Boneyard[1][k])) {
                TakeFromGrid(game, k);
                return;
            }
        }
        return;
    }
    if (!PlayersMove(s))
        return;
    for (int i = 1; i <= s.BoneyardCount; ++i) {
        if (!IsEmptyHalf(s.Boneyard[1][i])) {
            DrawBoneyardSlot(game, i);
            return;
        }
    }
}

// Whether the request must wait for the end of a wrong selection's wait;
// it is held then.
bool Held(Game& game, HeldRequest request) {
    if (game.wrongSelectionWaits == 0 || game.pausing == 0)
        return false;
    game.heldRequests.push_back(request);
    return true;
}

void Do(Game& game, HeldRequest request) {
    if (request == HeldRequest::Hint)
        ShowHint(game);
    else
        UndoMove(game);
}

} // namespace

void DoHeldRequests(Game& game) {
    if (game.pausing > 0)
        return; // the wait around this one does them
    const std::vector<HeldRequest> requests = std::exchange(game.heldRequests, {});
    for (const HeldRequest request : requests)
        Do(game, request);
}

void PlayKeyPressed(Game& game, PlayKey key, int place, bool autoRepeat) {
    const bool moves = key == PlayKey::PreviousDomino || key == PlayKey::NextDomino;
    if (autoRepeat && !moves)
        return;
    switch (key) {
    case PlayKey::ChooseDomino:
        ChooseDomino(game, place);
        break;
    case PlayKey::PreviousDomino:
        MoveChoice(game, -1);
        break;
    case PlayKey::NextDomino:
        MoveChoice(game, +1);
        break;
    case PlayKey::PlayLeft:
        PlayAtEnd(game, true);
        break;
    case PlayKey::PlayRight:
        PlayAtEnd(game, false);
        break;
    case PlayKey::Draw:
        Draw(game);
        break;
    case PlayKey::CantPlay:
        CantPlay(game);
        break;
    case PlayKey::Hint:
        if (!Held(game, HeldRequest::Hint))
            ShowHint(game);
        break;
    case PlayKey::Undo:
        if (!Held(game, HeldRequest::Undo))
            UndoMove(game);
        break;
    }
}

} // namespace bw
