// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Text.h"
#include "opponent/ResultTexts.h"
#include "opponent/RoundEnd.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

namespace {

// A won game starts the next one from nothing.
void ClearGame(Game& game) {
    GameState& s = game.state;
    ClearSurfaces(game);
    SetStatus(game, 2, "");
    SetStatus(game, 3, "");
    s.PlayerPointsAtRoundStart = 0;
    s.ComputerPointsAtRoundStart = 0;
    s.PlayerHandTotal = 0;
    s.ComputerHandTotal = 0;
    s.PlayerPoints = 0;
    s.ComputerPoints = 0;
}

void OpenWithPick(Game& game) {
    game.state.GameStatus = StatusPick;
    SetStatus(game, 1, game.state.PlayerName + ", Select a Bone..");
}

} // namespace

void GameOver(Game& game, GameWinner winner) {
    GameState& s = game.state;

    if (winner == GameWinner::Player) {
        ClearScoreCaption(game, HandPanel::LBLPlayerScore);
        ClearScoreCaption(game, HandPanel::LBLComputerScore);
        SetStatus(game, 2, s.PlayerName + "'s Score=" + Str(s.PlayerPoints));
        AnnounceResult(game,
                       ResultText(ResultId::G1, s, game.host.Caption(HandPanel::LBLPlayerSelected),
                                  game.host.Caption(HandPanel::LBLComputerSelected)),
                       ResultWidth(ResultId::G1));
        ClearGame(game);
        NewRound(game);
        game.host.ShowHandWindow();
        if (s.WinnerRestartsGame == True) {
            GivePlayerTheStart(s);
            SetStatus(game, 1, s.PlayerName + ",  Select 7 Bones..");
            s.GameStatus = StatusDrawing;
        } else {
            OpenWithPick(game);
        }
    }

    if (winner == GameWinner::Computer) {
        ClearScoreCaption(game, HandPanel::LBLPlayerScore);
        ClearScoreCaption(game, HandPanel::LBLComputerScore);
        SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerPoints));
        AnnounceResult(game,
                       ResultText(ResultId::G2, s, game.host.Caption(HandPanel::LBLPlayerSelected),
                                  game.host.Caption(HandPanel::LBLComputerSelected)),
                       ResultWidth(ResultId::G2));
        ClearGame(game);
        NewRound(game);
        game.host.ShowHandWindow();
        if (s.WinnerRestartsGame == True) {
            GiveComputerTheStart(s);
            SetStatus(game, 1, "The Computer will Select 7 Bones..");
            s.GameStatus = StatusDrawing;
            ComputerDrawsHand(game);
        } else {
            OpenWithPick(game);
        }
    }
}

} // namespace bw
