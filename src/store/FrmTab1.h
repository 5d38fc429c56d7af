// The game-conditions dialog.
#pragma once

namespace bw {

struct Game;

// Shows the dialog without waiting for it to close (loads it the first time).
void ShowConditionsDialog(Game& game);

} // namespace bw
