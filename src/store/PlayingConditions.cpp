// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PlayingConditions.h"
#include "board/Game.h"
#include "board/GamePoints.h"
#include "board/Rounding.h"

namespace bw {

// Scans the choices in order and returns the index of the first value equal to gameScore, so a
// score matching no choice gives -1.
int ScoreChoiceOf(int16_t gameScore) {
    for (int i = 0; i < ScoreChoices; ++i)
        if (gameScore == ScoreChoiceValues[static_cast<size_t>(i)])
            return i;
    return -1;
}

int DelaySliderPosition(float delay) {
    return RoundToInteger(static_cast<float>(DelayStepsPerSecond) * delay);
}

float DelayOfSliderPosition(int position) {
    return static_cast<float>(position) / static_cast<float>(DelayStepsPerSecond);
}

// Points are brought back only if aside holds some and the game still stands afresh, with current
// and round-start points all zero; points earned since the clearing are never overwritten.
void ChooseGameScore(Game& game, int16_t score, PointsSetAside& aside) {
    GameState& s = game.state;
    const bool stillAfresh = s.PlayerPoints == 0 && s.ComputerPoints == 0 &&
                             s.PlayerPointsAtRoundStart == 0 && s.ComputerPointsAtRoundStart == 0;
    const bool bringBack = aside.held && stillAfresh;
    if (bringBack) {
        s.PlayerPoints = aside.PlayerPoints;
        s.ComputerPoints = aside.ComputerPoints;
        s.PlayerPointsAtRoundStart = aside.PlayerPointsAtRoundStart;
        s.ComputerPointsAtRoundStart = aside.ComputerPointsAtRoundStart;
    }
    // The aside is emptied before the new target is checked, so at most one set is held; restored
    // points that reach the new target are set aside again at once.
    aside = {};
    s.GameScore = score;
    if (PointsReachTarget(s)) {
        aside = {true, s.PlayerPoints, s.ComputerPoints, s.PlayerPointsAtRoundStart,
                 s.ComputerPointsAtRoundStart};
        ClearPoints(s);
        ShowPoints(game);
    } else if (bringBack) {
        ShowPoints(game);
    }
}

ConditionsAtOpening TakeConditionsAtOpening(const GameState& s) {
    return s;
}

void RestoreDelay(GameState& s, const ConditionsAtOpening& opening) {
    s.GameDelay = opening.GameDelay;
}

void RestoreColors(GameState& s, const ConditionsAtOpening& opening) {
    s.PlayfieldColor = opening.PlayfieldColor;
    s.FaceColor = opening.FaceColor;
    s.OutlineColor = opening.OutlineColor;
    s.SpotColor = opening.SpotColor;
}

} // namespace bw
