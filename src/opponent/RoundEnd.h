// The end of a round and of a game: scoring, the result texts and the next
// round.
#pragma once

#include "core/Game.h"

#include <string>

namespace bw {

void CheckRoundEnd(Game& game);
void GameOver(Game& game);
// Shows the text in the result window and returns once it is closed.
void AnnounceResult(Game& game, const std::string& text, int width);
} // namespace bw
