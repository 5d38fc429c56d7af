// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PlayingConditions.h"
#include "board/Rounding.h"

namespace bw {

int ScoreChoiceOf(int16_t gameScore) {
    for (int i = 0; i < ScoreChoices; ++i)
        if (gameScore == ScoreChoiceValues[i])
            return i;
    return -1;
}

int DelaySliderPosition(float delay) {
    return RoundToInteger(5.0f * delay);
}

float DelayOfSliderPosition(int position) {
    return static_cast<float>(position) / 5.0f;
}

ConditionsAtOpening TakeConditionsAtOpening(const GameState& s) {
    ConditionsAtOpening opening;
    opening.GameDelay = s.GameDelay;
    opening.PlayfieldColor = s.PlayfieldColor;
    opening.FaceColor = s.FaceColor;
    opening.OutlineColor = s.OutlineColor;
    opening.SpotColor = s.SpotColor;
    return opening;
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
