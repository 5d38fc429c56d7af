// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Text.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

void RestartRound(Game& game) {
    GameState& s = game.state;

    // The round being ended still has its result to work out and record; a
    // new deal under it would be scored in its place.
    if (s.RoundEnding)
        return;

    ClearSurfaces(game);
    NewRound(game);

    SetStatus(game, 2, "");
    SetStatus(game, 3, "");

    s.PlayerPoints = s.PlayerPointsAtRoundStart;
    s.ComputerPoints = s.ComputerPointsAtRoundStart;
    if (s.PlayerPoints > 0)
        SetStatus(game, 2, s.PlayerName + "'s Score=" + Str(s.PlayerPoints));
    if (s.ComputerPoints > 0)
        SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerPoints));

    // With the winner starting, the side that drew first in the round thrown
    // away draws first again, without a pick.
    if (s.WinnerRestartsGame == True && s.PlayerSelectedValue > s.ComputerSelectedValue) {
        GivePlayerTheStart(s);
        SetStatus(game, 1, s.PlayerName + ",  Select 7 Bones..");
        s.GameStatus = StatusDrawing;
    }
    if (s.WinnerRestartsGame == True && s.PlayerSelectedValue < s.ComputerSelectedValue) {
        GiveComputerTheStart(s);
        SetStatus(game, 1, s.PlayerName + ",  The Computer will Select 7 Bones..");
        s.GameStatus = StatusDrawing;
        ComputerDrawsHand(game);
    }
    if (s.WinnerRestartsGame == False) {
        s.GameStatus = StatusPick;
        SetStatus(game, 1, s.PlayerName + ", Select a Bone..");
    }
    // Equal pick values name no side to start (before the first pick, or in
    // a game opened from a file written by hand): the round opens with the
    // pick, under the pick grid's own prompt. Keeping the phase would leave
    // the player to move on an empty line with the whole set in the grid.
    if (s.WinnerRestartsGame == True && s.PlayerSelectedValue == s.ComputerSelectedValue)
        s.GameStatus = StatusPick;
}

} // namespace bw
