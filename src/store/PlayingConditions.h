// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game-conditions dialog, apart from its window: the game
// scores it offers, the slider's fifths of a second, the copies its Cancel
// buttons go back to, and the two-way choices it sets.
#pragma once

#include "board/GameState.h"

namespace bw {

// The score options in their order: a game per round, then 100 to 400.
inline constexpr int ScoreChoices = 5;
inline constexpr int16_t ScoreChoiceValues[ScoreChoices] = {0, 100, 200, 300, 400};
// The option (0..4) that shows a GameScore, or -1 for any other value, which
// leaves the options as they were.
int ScoreChoiceOf(int16_t gameScore);

// The slider stands at 5 x GameDelay, worked out in single precision as the
// delay is kept and rounded half to even: 0.7 gives 3.5 and so 4.
int DelaySliderPosition(float delay);
// The delay a slider position sets: fifths of a second.
float DelayOfSliderPosition(int position);

// What the two Cancel buttons restore, taken at each showing of the dialog.
struct ConditionsAtOpening {
    float GameDelay = 0;
    int16_t PlayfieldColor = 0;
    int16_t FaceColor = 0;
    int16_t OutlineColor = 0;
    int16_t SpotColor = 0;
};
ConditionsAtOpening TakeConditionsAtOpening(const GameState& s);
void RestoreDelay(GameState& s, const ConditionsAtOpening& opening);
void RestoreColors(GameState& s, const ConditionsAtOpening& opening);

} // namespace bw
