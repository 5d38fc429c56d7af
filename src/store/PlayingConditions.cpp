// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PlayingConditions.h"
#include "board/Rounding.h"

namespace bw {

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
