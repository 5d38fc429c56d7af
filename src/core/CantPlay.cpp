// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Matching.h"
#include "core/PlayerTurn.h"
#include "core/Undo.h"
#include "opponent/RoundEnd.h"

namespace bw {

void CantPlay(Game& game) {
    GameState& s = game.state;

    // A pass while the round is being ended would start the computer's turn
    // or a second end inside the first.
    if (s.RoundEnding || s.GameStatus != StatusPlayerTurn)
        return;

    const int leftEnd = s.LeftEnd();
    const int rightEnd = s.RightEnd();
    // Refused silently while the player can play, or can still draw. A full
    // hand cannot draw, so it may pass although the boneyard holds dominoes.
    const bool refused = HandFitsLine(s.PlayerDominos, s.PlayerCount, leftEnd, rightEnd) ||
                         (BoneyardHasDomino(s) && s.PlayerCount < HandLimit);
    if (!refused)
        StartPlayersMove(game);
    s.PlayerCantPlay = False;
    s.ComputerCantPlay = False;
    if (refused)
        return;

    s.PlayerCantPlay = True;

    // The computer moves if it can play or draw; otherwise nobody can, and
    // the round ends blocked.
    const bool computerCanDraw = BoneyardHasDomino(s) && s.ComputerCount < HandLimit;
    if (HandFitsLine(s.ComputerDominos, s.ComputerCount, leftEnd, rightEnd) || computerCanDraw) {
        PassTurnToComputer(game);
        return;
    }
    s.ComputerCantPlay = True;
    CheckRoundEnd(game);
}

} // namespace bw
