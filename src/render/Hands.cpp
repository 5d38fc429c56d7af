// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Hands.h"

#include "board/Board.h"
#include "render/Views.h"

namespace bw {

void DrawPlayerHand(Game& game) {
    // The hand is compacted before it is painted, and the count that the compaction returns is
    // passed to the painter for the window's width.
    const int widthCount = CompactPlayerHand(game.state);
    PaintPlayerHand(game, widthCount);
}

void ShowComputerHand(Game& game) {
    CompactComputerHand(game.state);
    PaintComputerHand(game);
}

} // namespace bw
