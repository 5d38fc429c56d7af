// The exit command: records the day's results and the player's settings, then
// ends the program.
#pragma once

#include "core/Game.h"
#include "store/CalendarDate.h"

namespace bw {

// Ends the program; it does not come back.
void ExitCommand(Game& game);

// What the exit command writes, on the given day: the daily results file and
// then the player's roster record. The record is written even when the results
// file could not be, and nothing is written for a name that cannot be a file
// name. Failures are silent: the program is ending.
void RecordExit(Game& game, const CalendarDate& today);

} // namespace bw
