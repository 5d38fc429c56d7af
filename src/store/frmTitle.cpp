// Stand-in name chooser until the roster exists: every game is "Player".
#include "store/frmTitle.h"
#include "core/Game.h"
#include "render/Views.h"

namespace bw {

bool RunNameChooser(Game& game) {
    game.state.PlayerName = "Player";
    RedrawGame(game);
    return true;
}

} // namespace bw
