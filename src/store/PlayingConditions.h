// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game-conditions dialog, apart from its window: the game
// scores it offers, the slider's fifths of a second, the copies its Cancel
// buttons go back to, and the two-way choices it sets.
#pragma once

#include "board/GameState.h"
#include "board/Settings.h"

#include <span>

namespace bw {

// The score options, one for each choice of the GameScore setting.
inline constexpr std::span<const int16_t> ScoreChoiceValues = Setting(SettingId::GameScore).Choices;
inline constexpr int ScoreChoices = static_cast<int>(ScoreChoiceValues.size());
// The option (0..4) that shows a GameScore, or -1 for any other value, which
// leaves the options as they were.
int ScoreChoiceOf(int16_t gameScore);

// The slider stands at 5 x GameDelay, worked out in single precision as the
// delay is kept and rounded half to even: 0.7 gives 3.5 and so 4.
int DelaySliderPosition(float delay);
// The delay a slider position sets: fifths of a second.
float DelayOfSliderPosition(int position);
// The slider runs over the whole range of the delay, a step to each fifth.
inline constexpr int DelaySliderFirst =
    static_cast<int>(Setting(SettingId::GameDelay).Min) * DelayStepsPerSecond;
inline constexpr int DelaySliderLast =
    static_cast<int>(Setting(SettingId::GameDelay).Max) * DelayStepsPerSecond;

// What the two Cancel buttons restore: the settings as they stood at each
// showing of the dialog. The delay's Cancel takes back only the delay, the
// colours' Cancel only the four colours.
using ConditionsAtOpening = PlayerSettings;
ConditionsAtOpening TakeConditionsAtOpening(const GameState& s);
void RestoreDelay(GameState& s, const ConditionsAtOpening& opening);
void RestoreColors(GameState& s, const ConditionsAtOpening& opening);

} // namespace bw
