// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/NextRound.h"
#include "board/Board.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

namespace {

// The prompt is the player's name and then `rest`.
void PlayerDrawsFirst(Game& game, const char* rest) {
    GameState& s = game.state;
    GivePlayerTheStart(s);
    if (StatusShown(game))
        game.host.SetStatus(1, s.PlayerName + rest);
    s.GameStatus = StatusDrawing;
}

void ComputerDrawsFirst(Game& game) {
    GameState& s = game.state;
    GiveComputerTheStart(s);
    SetStatus(game, 1, "The Computer will Select 7 Bones..");
    s.GameStatus = StatusDrawing;
    ComputerDrawsHand(game);
}

} // namespace

void BeginNextRound(Game& game, RoundWinner winner) {
    GameState& s = game.state;

    ClearSurfaces(game);
    NewRound(game);
    game.host.ShowHandWindow();
    if (winner == RoundWinner::Tie && s.GameScore == 0) {
        SetStatus(game, 2, "");
        SetStatus(game, 3, "");
    }

    if (s.WinnerRestartsGame == True) {
        // Giving the starting side the higher pick value makes it draw first
        // and lay the set domino. The three prompts are spaced differently.
        switch (winner) {
        case RoundWinner::PlayerWentOut:
            PlayerDrawsFirst(game, ",  Select 7 Bones..");
            break;
        case RoundWinner::PlayerBlocked:
            PlayerDrawsFirst(game, ", Select 7 Bones..");
            break;
        case RoundWinner::Computer:
            ComputerDrawsFirst(game);
            break;
        case RoundWinner::Tie:
            // The side that started the tied round starts again. Equal pick
            // values name no starter (only a game that never had a pick can
            // hold them): the player starts then.
            if (s.PlayerSelectedValue < s.ComputerSelectedValue)
                ComputerDrawsFirst(game);
            else
                PlayerDrawsFirst(game, " Select 7 Bones..");
            break;
        }
    } else {
        s.GameStatus = StatusPick;
        if (StatusShown(game))
            game.host.SetStatus(1, s.PlayerName + ", Select a Bone..");
    }

    // After the computer's draw when it starts: its total is shown again by
    // the next ShowComputerHand.
    s.PlayerHandTotal = 0;
    s.ComputerHandTotal = 0;
    s.PlayerPointsAtRoundStart = s.PlayerPoints;
    s.ComputerPointsAtRoundStart = s.ComputerPoints;
    ClearScoreCaption(game, HandPanel::LBLPlayerScore);
    ClearScoreCaption(game, HandPanel::LBLComputerScore);
}

} // namespace bw
