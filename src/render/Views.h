// SPDX-License-Identifier: GPL-3.0-or-later
// The game's views other than the line of play: the pick grid, the two hands,
// the boneyard strip, the sample domino, and the full redraw.
#pragma once

#include "board/Game.h"
#include "render/Hands.h"

namespace bw {

void ShowPickGrid(Game& game);
// The player's hand as it stands (compacted, PlayerHandTotal worked out),
// in a window as wide as a hand of `widthCount` needs.
void PaintPlayerHand(Game& game, int widthCount);
// The hint's marks under the dominoes of the hand that fit an open end: a
// point to the left under one that fits the left end, to the right under one
// that fits the right end. Drawn with the hand while the hint is shown.
void PaintHintMarks(Game& game);
// The computer's hand as it stands, face down in the strip, and its total.
void PaintComputerHand(Game& game);
void DrawStripSquare(Game& game, double x);
void DrawBoneyardStrip(Game& game);
void RedrawGame(Game& game);
void ClearSurfaces(Game& game);
void DrawColorPreview(Game& game);

} // namespace bw
