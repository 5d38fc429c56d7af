// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/RoundEnd.h"

namespace bw {

void AnnounceResult(Game& game, const std::string& text, int width) {
    GameState& s = game.state;
    // Only the end of a round announces, and it holds the game's input
    // locked from its first pause on: no click or command reaches the round
    // while its result is read. The result window itself is not one of the
    // locked windows and stays live.
    s.WinnerMessage = text;
    s.WinnerMessageWidth = static_cast<int16_t>(width);
    game.host.ShowWinnerWindow(text, width);
    game.host.WaitForWinnerWindow();
}

} // namespace bw
