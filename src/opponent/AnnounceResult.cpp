#include "opponent/RoundEnd.h"

namespace bw {

void AnnounceResult(Game& game, const std::string& text, int width) {
    GameState& s = game.state;
    // The round is over: a click on the strip or the field, or a command,
    // must not reach it while the result is on screen. The result window
    // itself is not one of the locked windows and stays live.
    LockInput(game);
    s.WinnerMessage = text;
    s.WinnerMessageWidth = static_cast<int16_t>(width);
    game.host.ShowWinnerWindow(text, width);
    game.host.WaitForWinnerWindow();
    UnlockInput(game);
}

} // namespace bw
