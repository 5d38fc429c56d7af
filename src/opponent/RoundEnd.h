// The end of a round and of a game: scoring, the result texts and the next
// round; and the computer's face-down row with its pip total.
#pragma once

#include "core/Game.h"

#include <string>

namespace bw {

void CheckRoundEnd(Game& game);
void GameOver(Game& game);
// Shows the text in the result window and returns once it is closed.
void AnnounceResult(Game& game, const std::string& text, int width);
// Compacts the computer's hand, shows it face down in the strip and works out
// its pip total.
void ShowComputerHand(Game& game);

} // namespace bw
