// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game-conditions dialog, apart from its window: the game
// scores it offers, the slider's fifths of a second, the copies its Cancel
// buttons go back to, and the two-way choices it sets.
#pragma once

#include "board/GameState.h"
#include "board/Settings.h"

#include <span>

namespace bw {

struct Game;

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

// The points a target chosen in the dialog has started afresh, kept aside
// while the dialog is open.
struct PointsSetAside {
    bool held = false;
    int PlayerPoints = 0;
    int16_t ComputerPoints = 0;
    int PlayerPointsAtRoundStart = 0;
    int16_t ComputerPointsAtRoundStart = 0;
};
// A target chosen on the "Game Score" page, in force at once. A target the
// points reach starts them afresh, but looking through the targets must not
// wipe the game: the points are kept aside, and a later choice of the same
// showing that they are below brings them back. Only the target the dialog
// closes with starts the points afresh, and only if they reach it. Points the
// game has moved on from since (a round ended meanwhile) are not brought back.
void ChooseGameScore(Game& game, int16_t score, PointsSetAside& aside);

} // namespace bw
