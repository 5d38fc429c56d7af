// The name chooser shown at start-up.
#pragma once

namespace bw {

struct Game;

// Shows the chooser modally. On OK the chosen player's settings are in place
// and the game redrawn; false means Cancel, and the program is to end.
bool RunNameChooser(Game& game);

} // namespace bw
