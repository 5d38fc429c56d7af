// Stand-in until the daily results and the roster are written at exit.
#include "store/ExitCommand.h"

namespace bw {

void ExitCommand(Game& game) {
    game.host.EndProgram();
}

} // namespace bw
