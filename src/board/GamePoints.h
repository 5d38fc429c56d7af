// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a game played to a target score, and the target itself.
#pragma once

#include "board/Game.h"

#include <cstdint>

namespace bw {

// Whether either side's points already stand at or past the target: a game
// that should have ended. Never so in a game of one round (GameScore 0).
bool PointsReachTarget(const GameState& s);
// Both sides' points and their round-start copies back to 0.
void ClearPoints(GameState& s);
// A game's points start afresh: both sides' points at 0 and panels 2 and 3
// emptied.
void StartPointsAfresh(Game& game);
// Panels 2 and 3 as a game played to a target shows them: each side's
// points, or nothing while it has none.
void ShowPoints(Game& game);
// The target chosen in the settings, in force at once. A target at or below
// the points a side holds would hand the game to whoever scores next, so the
// game's points start afresh then; a higher target keeps them.
void ChangeGameScore(Game& game, int16_t score);

} // namespace bw
