// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Text.h"
#include "core/KeyboardPlay.h"
#include "core/Opening.h"
#include "core/PlayerTurn.h"
#include "core/Undo.h"
#include "opponent/RoundEnd.h"
#include "render/LineLayout.h"
#include "render/Views.h"

namespace bw {

namespace {

constexpr float WrongSelectionPause = 1.5f;

std::string WrongSelectionText(const GameState& s) {
    return s.PlayerName + ", Wrong Selection, Please Try Again...";
}

// The answer to a click that plays nothing. The pause leaves input live, so a
// click meanwhile is handled in full: it may play, run the computer's turn or
// even end the round. The prompt comes back whenever the player is still to
// move; a round that ended meanwhile has left its own prompt. A hint or an
// undo asked for during the wait is done after it.
void WrongSelection(Game& game) {
    GameState& s = game.state;
    SetStatus(game, 1, WrongSelectionText(s));
    ++game.wrongSelectionWaits;
    Pause(game, WrongSelectionPause);
    --game.wrongSelectionWaits;
    if (s.GameStatus == StatusSetDomino || s.GameStatus == StatusPlayerTurn)
        SetStatus(game, 1, YourTurnPrompt(s.PlayerName));
    DoHeldRequests(game);
}

// Appends the domino (p, q) to a branch: the half that matches the open end
// goes inside, the other half becomes the new open end.
template <typename Count>
void AppendEntry(BranchArray& branch, Count& count, int p, int q, int openEnd) {
    AppendToBranch(branch, count, p == openEnd ? p : q, p == openEnd ? q : p);
}

void TakeSelectedFromHand(Game& game, int p, int q) {
    GameState& s = game.state;
    game.host.SetCaption(HandPanel::LBLPlayerSelected, DominoText(p, q));
    ClearHandSlot(s.PlayerDominos, s.SelectedBone);
    s.PlayerHasClicked = False;
    // A player who has just played could play: a pass claimed at the hand
    // limit must not outlive it and later end the round as blocked.
    s.PlayerCantPlay = False;
}

void PlayerLaysSetDomino(Game& game, int a, int b) {
    GameState& s = game.state;
    LaySetDomino(s, a, b);
    game.host.SetCaption(HandPanel::LBLPlayerSelected, DominoText(a, b));
    if (s.PlayerHandTotal > 0)
        ShowScoreCaption(game, HandPanel::LBLPlayerScore, s.PlayerHandTotal);
    if (s.ComputerHandTotal > 0)
        ShowScoreCaption(game, HandPanel::LBLComputerScore, s.ComputerHandTotal);
    ClearHandSlot(s.PlayerDominos, s.SelectedBone);
    s.PlayerHasClicked = False;
    s.PlayerCantPlay = False;
    PlaceOnLine(game);
    DrawPlayerHand(game);
    PassTurnToComputer(game);
}

void PlaySelected(Game& game, bool onLeft, bool onRight) {
    GameState& s = game.state;

    // The selection must still name a domino of the hand.
    const bool selected = s.PlayerHasClicked != False && s.SelectedBone >= 1 &&
                          s.SelectedBone <= s.PlayerCount &&
                          !IsEmptyHalf(s.PlayerDominos[1][s.SelectedBone]);
    if (!selected) {
        WrongSelection(game);
        return;
    }
    const int p = s.PlayerDominos[1][s.SelectedBone];
    const int q = s.PlayerDominos[2][s.SelectedBone];

    // Before the line exists a click anywhere lays the set domino.
    if (s.DominoLeftCount == 0) {
        StartPlayersMove(game);
        PlayerLaysSetDomino(game, p, q);
        return;
    }

    // The left end is tried first, so where the two boxes overlap a domino
    // that fits the left end goes there.
    const int leftEnd = s.LeftEnd();
    const int rightEnd = s.RightEnd();
    const bool toLeft = onLeft && Fits(p, q, leftEnd);
    const bool toRight = !toLeft && onRight && Fits(p, q, rightEnd);
    if (toLeft || toRight)
        StartPlayersMove(game);
    if (toLeft) {
        AppendEntry(s.DominoLeft, s.DominoLeftCount, p, q, leftEnd);
        TakeSelectedFromHand(game, p, q);
        LayLeftBranch(game);
    } else if (toRight) {
        AppendEntry(s.DominoRight, s.DominoRightCount, p, q, rightEnd);
        TakeSelectedFromHand(game, p, q);
        LayRightBranch(game);
    } else {
        WrongSelection(game);
        return;
    }

    DrawPlayerHand(game);
    CheckRoundEnd(game);
    if (s.GameStatus != StatusPick && s.GameStatus != StatusDrawing)
        PassTurnToComputer(game);
}

} // namespace

void TakeFromGrid(Game& game, int cell) {
    if (game.state.RoundEnding)
        return; // the round is being ended: no pick or draw reaches it
    if (game.state.GameStatus == StatusPick)
        PickFirstPlayer(game, cell);
    else if (game.state.GameStatus == StatusDrawing)
        PlaceSetDomino(game, cell);
}

void PlayChosen(Game& game, bool onLeft, bool onRight) {
    if (game.state.RoundEnding)
        return; // the round is being ended: no play reaches it
    if (game.state.GameStatus == StatusSetDomino || game.state.GameStatus == StatusPlayerTurn)
        PlaySelected(game, onLeft, onRight);
}

void PlayFieldClick(Game& game) {
    const GameState& s = game.state;
    switch (s.GameStatus) {
    case StatusPick:
    case StatusDrawing:
        TakeFromGrid(game, FindGridCell(s, s.MouseX, s.MouseY));
        break;
    case StatusSetDomino:
    case StatusPlayerTurn:
        PlayChosen(game, InBox(s.LeftEndBox, s.MouseX, s.MouseY),
                   InBox(s.RightEndBox, s.MouseX, s.MouseY));
        break;
    default:
        break; // the computer's turn: input is disabled anyway
    }
}

} // namespace bw
