// SPDX-License-Identifier: GPL-3.0-or-later
// The exit command: records the day's results and the player's settings, then
// ends the program.
#pragma once

#include "board/Game.h"
#include "store/CalendarDate.h"

#include <string>

namespace bw {

// Ends the program; it does not come back. What could not be recorded is
// told in a message first.
void ExitCommand(Game& game);

// What the exit command writes, on the given day: the daily results file and
// then the player's roster record. The record is written even when the results
// file could not be, and nothing is written for a name that cannot be a file
// name. Returns what could not be written, or an empty text.
std::string RecordExit(Game& game, const CalendarDate& today);

} // namespace bw
