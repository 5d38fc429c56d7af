// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: which of the player's dominoes fit which open end, marked on the
// hand and told a screen reader; when nothing fits, what to do instead (draw
// from the boneyard, or "Can't Play"). The same advice follows, a short while
// later, any prompt that the player cannot follow.
#pragma once

#include "board/Board.h"
#include "board/Game.h"

#include <string>

namespace bw {

// The advice, after the player's name.
inline constexpr const char* DrawAdvice = ", Nothing fits: Draw a Domino from the Boneyard.";
inline constexpr const char* CantPlayAdvice = ", Nothing fits: Press \"Can't Play\".";

// Whether a hint may be given now: the player's turn on a line, while the
// game neither waits nor ends a round.
bool CanHint(const Game& game);

// What the player with nothing that fits is to do: draw, or press "Can't
// Play" when the boneyard is empty or the hand full. Empty when a domino fits
// or it is not the player's turn.
std::string StuckAdvice(const GameState& s);

// The hint as told: each domino that fits with its place and the ends it
// fits, or the advice when none does.
std::string HintText(const GameState& s);

// The "Hint" command (H): marks the dominoes that fit until the next move and
// tells the hint; with nothing that fits, the advice takes the prompt's place
// in the status bar too. Does nothing when CanHint is false.
void ShowHint(Game& game);

// How long the prompt to click a domino stays alone before the advice
// follows it when nothing fits.
inline constexpr int AdviceDelayMs = 2000;

// Run AdviceDelayMs after panel 1 of the status bar last changed, or after
// a message box was closed: when the player is to move and nothing fits, the
// advice takes the prompt's place in panel 1 and is told a screen reader.
void AdviseIfStuck(Game& game);

// After a draw: advice on show that no longer holds gives way to what does
// (the prompt once a domino fits, "Can't Play" once drawing is over).
void RefreshAdvice(Game& game);

} // namespace bw
