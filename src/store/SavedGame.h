// Saving the game in progress to a text file and opening it again.
#pragma once

#include "core/Game.h"

namespace bw {

void SaveGame(Game& game);
void OpenGame(Game& game);

} // namespace bw
