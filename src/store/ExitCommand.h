// The exit command: records the day's results and the player's settings, then
// ends the program.
#pragma once

#include "core/Game.h"

namespace bw {

void ExitCommand(Game& game);

} // namespace bw
