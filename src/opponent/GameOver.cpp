// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/GamePoints.h"
#include "board/Text.h"
#include "opponent/ResultTexts.h"
#include "opponent/RoundEnd.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

namespace {

// Leaves the new game waiting for the player to pick a bone. This is the opening used whenever the
// winner does not restart the game.
void OpenWithPick(Game& game) {
    game.state.GameStatus = StatusPick;
    SetStatus(game, 1, game.state.PlayerName + ", Select a Bone..");
}

} // namespace

// Reports the winner, then wipes points, hand totals and surfaces and sets up a new round. Who
// opens it depends on WinnerRestartsGame and on who won.
void GameOver(Game& game, GameWinner winner) {
    GameState& s = game.state;
    const bool playerWon = winner == GameWinner::Player;

    ClearScoreCaption(game, HandPanel::LBLPlayerScore);
    ClearScoreCaption(game, HandPanel::LBLComputerScore);
    // Only the winner's score is shown: status panel 2 for the player, panel 3 for the computer.
    if (playerWon)
        SetStatus(game, 2, s.PlayerName + "'s Score=" + Str(s.PlayerPoints));
    else
        SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerPoints));
    const ResultId result = playerWon ? ResultId::G1 : ResultId::G2;
    // Both selected-domino captions are read here, before the surfaces are cleared and the new
    // round is set up.
    AnnounceResult(game,
                   ResultText(result, s, game.host.Caption(HandPanel::LBLPlayerSelected),
                              game.host.Caption(HandPanel::LBLComputerSelected)),
                   ResultWidth(result));

    // A won game starts the next one from nothing.
    ClearSurfaces(game);
    StartPointsAfresh(game);
    s.PlayerHandTotal = 0;
    s.ComputerHandTotal = 0;
    NewRound(game);
    game.host.ShowHandWindow();
    // Unless WinnerRestartsGame is True, every new game opens with a pick, whoever won.
    if (s.WinnerRestartsGame != True) {
        OpenWithPick(game);
        return;
    }
    if (playerWon) {
        GivePlayerTheStart(s);
        SetStatus(game, 1, s.PlayerName + ",  Select 7 Bones..");
        s.GameStatus = StatusDrawing;
    } else {
        GiveComputerTheStart(s);
        SetStatus(game, 1, "The Computer will Select 7 Bones..");
        // The computer starts drawing its hand at once, under StatusDrawing, with no input from
        // the player.
        s.GameStatus = StatusDrawing;
        ComputerDrawsHand(game);
    }
}

} // namespace bw
