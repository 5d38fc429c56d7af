// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerTurn.h"
#include "opponent/ComputerTurn.h"

namespace bw {

void PassTurnToComputer(Game& game) {
    GameState& s = game.state;
    s.GameStatus = StatusComputerTurn;
    ComputerTurn(game);
    // A round that ended during the turn has already opened the next one.
    if (s.GameStatus != StatusPick && s.GameStatus != StatusDrawing)
        s.GameStatus = StatusPlayerTurn;
}

} // namespace bw
