// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/GamePoints.h"
#include "board/Text.h"

namespace bw {

bool PointsReachTarget(const GameState& s) {
    return s.GameScore != 0 && (s.PlayerPoints >= s.GameScore || s.ComputerPoints >= s.GameScore);
}

void ClearPoints(GameState& s) {
    s.PlayerPoints = 0;
    s.ComputerPoints = 0;
    s.PlayerPointsAtRoundStart = 0;
    s.ComputerPointsAtRoundStart = 0;
}

void ShowPoints(Game& game) {
    const GameState& s = game.state;
    // A side with no points gets an empty text, which clears its panel.
    SetStatus(game, 2, s.PlayerPoints > 0 ? s.PlayerName + "'s Score=" + Str(s.PlayerPoints) : "");
    SetStatus(game, 3, s.ComputerPoints > 0 ? "Computer's Score=" + Str(s.ComputerPoints) : "");
}

void StartPointsAfresh(Game& game) {
    ClearPoints(game.state);
    ShowPoints(game);
}

// The target is stored first, so the test below judges the points against the new one. With 80
// points, a new target of 75 clears both sides and empties panels 2 and 3, while a target of 100
// keeps them.
void ChangeGameScore(Game& game, int16_t score) {
    GameState& s = game.state;
    s.GameScore = score;
    if (!PointsReachTarget(s))
        return;
    StartPointsAfresh(game);
}

} // namespace bw
